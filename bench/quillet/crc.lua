-- CRC-32/JAMCRC of 65,536 bytes (i mod 251), 256 times, with a table the script builds.
local data = {}
for i = 0, 65535 do data[i] = i % 251 end
local t0 = os.clock()
local tbl = {}
for n = 0, 255 do
  local c = n
  for _ = 1, 8 do
    if c & 1 ~= 0 then c = (c >> 1) ~ 0xEDB88320 else c = c >> 1 end
  end
  tbl[n] = c
end
local crc = 0xFFFFFFFF
for _ = 1, 256 do
  for i = 0, 65535 do
    crc = (crc >> 8) ~ tbl[(crc ~ data[i]) & 0xFF]
  end
end
local t1 = os.clock()
print(crc, t1 - t0)
