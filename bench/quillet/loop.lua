-- S := S + I for I from 1 to 100,000,000, wrapping at 32 bits.
local t0 = os.clock()
local s = 0
for i = 1, 100000000 do
  s = (s + i) & 0xFFFFFFFF
end
local t1 = os.clock()
print(s, t1 - t0)
