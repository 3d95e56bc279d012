-- 10^6 passes of number-to-text, concatenation, length, left part and text-to-number.
local t0 = os.clock()
local sum = 0
for i = 1, 1000000 do
  local t = tostring(i)
  local s = "n=" .. t
  sum = sum + #s
  local left = s:sub(1, 4)
  sum = sum + #left
  sum = (sum + tonumber(t)) & 0xFFFFFFFF
end
local t1 = os.clock()
print(sum, t1 - t0)
