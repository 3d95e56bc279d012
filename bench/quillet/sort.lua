-- Bubble sort of 3,000 values from a linear congruential sequence; sorted ends 1.
local v = {}
local x = 12345
for i = 1, 3000 do
  x = (x * 1664525 + 1013904223) & 0xFFFFFFFF
  v[i] = x // 2
end
local t0 = os.clock()
local n = #v
for last = n - 1, 1, -1 do
  for j = 1, last do
    if v[j] > v[j + 1] then v[j], v[j + 1] = v[j + 1], v[j] end
  end
end
local sorted = 1
for j = 1, n - 1 do
  if v[j] > v[j + 1] then sorted = 0 end
end
local t1 = os.clock()
print(sorted, t1 - t0)
