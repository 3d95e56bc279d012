// Rounding ties to even and wraps at the destination; TRUNC, FLOOR and CEIL go their own ways on
// negatives; BYTEREV moves the pattern; the real functions round once to FLOAT32.
// expect: SCRIPT.R05\tVAR UINT8\t0
// expect: SCRIPT.R15\tVAR UINT8\t2
// expect: SCRIPT.R25\tVAR UINT8\t2
// expect: SCRIPT.R35\tVAR UINT8\t4
// expect: SCRIPT.RN25\tVAR UINT8\t254
// expect: SCRIPT.R300\tVAR UINT8\t44
// expect: SCRIPT.TR\tVAR SINT32\t-1
// expect: SCRIPT.FL\tVAR SINT32\t-2
// expect: SCRIPT.CE\tVAR SINT32\t2
// expect: SCRIPT.CEN\tVAR SINT32\t-1
// expect: SCRIPT.REV\tVAR UINT32\t2018915346
// expect: SCRIPT.BIG\tVAR UINT32\t4294967295
// expect: SCRIPT.H\tVAR SINT16\t4660
// expect: SCRIPT.HREV\tVAR UINT16\t13330
// expect: SCRIPT.I\tVAR FLOAT32\t-2
// expect: SCRIPT.FR\tVAR FLOAT32\t-0.70000005
// expect: SCRIPT.L\tVAR FLOAT32\t3
// expect: SCRIPT.P\tVAR FLOAT32\t1024
// expect: SCRIPT.PH\tVAR FLOAT32\t1.4142135
// expect: SCRIPT.PN\tVAR FLOAT32\t0.25
// expect: SCRIPT.PZ\tVAR FLOAT32\t1
// expect: SCRIPT.C\tVAR FLOAT32\t1
// expect: SCRIPT.L10\tVAR FLOAT32\t3
// expect: SCRIPT.LB\tVAR FLOAT32\t32
// expect: ICST\tCONST SINT32\t305419896
// expect: ICST\tCONST SINT32\t4660
// expect: FCST\tCONST FLOAT32\t0.5
// expect: FCST\tCONST FLOAT32\t1.5
// expect: FCST\tCONST FLOAT32\t2.5
// expect: FCST\tCONST FLOAT32\t3.5
// expect: FCST\tCONST FLOAT32\t-2.5
// expect: FCST\tCONST FLOAT32\t300
// expect: FCST\tCONST FLOAT32\t-1.9
// expect: FCST\tCONST FLOAT32\t-1.1
// expect: FCST\tCONST FLOAT32\t1.1
// expect: FCST\tCONST FLOAT32\t-2.7
// expect: ICST\tCONST SINT32\t2
// expect: FCST\tCONST FLOAT32\t8
// expect: ICST\tCONST SINT32\t2
// expect: FCST\tCONST FLOAT32\t10
// expect: ICST\tCONST SINT32\t2
// expect: ICST\tCONST SINT32\t2
// expect: FCST\tCONST FLOAT32\t-2
// expect: ICST\tCONST SINT32\t0
// expect: FCST\tCONST FLOAT32\t0
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t1000
// expect: ICST\tCONST SINT32\t0
// expect: ICST\tCONST SINT32\t1
SCRIPT/
DECLARATION
VAR UINT8 R05, R15, R25, R35, RN25, R300;
VAR SINT32 TR, FL, CE, CEN;
VAR UINT32 REV, BIG;
VAR SINT16 H;
VAR UINT16 HREV;
VAR FLOAT32 I, FR, L, P, PH, PN, PZ, C, L10, LB;
IMPLEMENTATION
ByteRev(305419896, REV)
Mov(4660, H)
ByteRev(H, HREV)
Round(0.5, R05)
Round(1.5, R15)
Round(2.5, R25)
Round(3.5, R35)
Round(-2.5, RN25)
Round(300.0, R300)
Trunc(-1.9, TR)
Floor(-1.1, FL)
Ceil(1.1, CE)
Ceil(-1.9, CEN)
Int(-2.7, I)
Frac(-2.7, FR)
LogN(2, 8.0, L)
Power(2, 10.0, P)
Power(2, 0.5, PH)
Power(2, -2.0, PN)
Power(0, 0.0, PZ)
Cos(0, C)
Log10(1000, L10)
Sub(0, 1, BIG)
Log2(BIG, LB)
SCRIPT\
