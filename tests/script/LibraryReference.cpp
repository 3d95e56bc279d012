#include "LibraryReference.h"

#include "Q2_types.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace octaro::script::test {

namespace {

// Width and signedness of the integer types, in type-code order.
struct TIntegerType {
    int Bits;
    bool Signed;
};
constexpr std::array<TIntegerType, 6> IntegerTypes{
    {{8, false}, {8, true}, {16, false}, {16, true}, {32, false}, {32, true}}};

bool IsText(uint8_t type) {
    return type == tcCHAR || type == tcSTRING;
}

TArgValue Number(double v) {
    return {v, {}};
}

TArgValue Truth(bool holds) {
    return {holds ? 1.0 : 0.0, {}};
}

[[noreturn]] void Fault(const char* message) {
    throw TExpectedFault{message};
}

// An integer stored at a type: its low bits at the type's width, or the nearest FLOAT32.
double Narrow(int64_t v, uint8_t type) {
    if (type == tcFLOAT32) return float(v);
    const TIntegerType t = IntegerTypes[type];
    const uint64_t low = uint64_t(v) & ((uint64_t(1) << t.Bits) - 1);
    const bool negative = t.Signed && (low >> (t.Bits - 1)) != 0;
    return negative ? double(int64_t(low) - (int64_t(1) << t.Bits)) : double(low);
}

void CheckNumber(double v) {
    if (std::isnan(v)) Fault("Invalid floating point operation");
}

// A real result rounded once to FLOAT32; a finite value beyond its range is the overflow fault.
double StoreReal(double v) {
    const float f = float(v);
    if (std::isfinite(v) && std::isinf(f)) Fault("Floating point overflow");
    return f;
}

double RealDivide(double x, double y) {
    CheckNumber(x);
    CheckNumber(y);
    if (y == 0)
        Fault(x == 0 ? "Invalid floating point operation" : "Floating point division by zero");
    return x / y;
}

// -1, 0 or 1 for two typed values compared as mathematical numbers.
int Compare(double x, uint8_t tx, double y, uint8_t ty) {
    if (tx == tcFLOAT32 || ty == tcFLOAT32) {
        CheckNumber(x);
        CheckNumber(y);
        return (x > y) - (x < y);
    }
    const int64_t i = int64_t(x), j = int64_t(y);
    return (i > j) - (i < j);
}

int CompareArgs(const TCall& c, size_t i, size_t j) {
    return Compare(c.In[i].Number, c.Types[i], c.In[j].Number, c.Types[j]);
}

// A value of one type stored into another: FLOAT32 rounds once, integers keep their low bits.
double StoreAs(double v, uint8_t type) {
    return type == tcFLOAT32 ? StoreReal(v) : Narrow(int64_t(v), type);
}

int64_t Integer(const TCall& c, size_t i) {
    return int64_t(c.In[i].Number);
}

// --- arithmetic ----------------------------------------------------------------------------------

enum TDomainKind { dmSigned32, dmUnsigned32, dmWide, dmReal };

// Chosen by the two operand types alone.
TDomainKind DomainOf(uint8_t a, uint8_t b) {
    if (a == tcFLOAT32 || b == tcFLOAT32) return dmReal;
    const auto isSigned = [](uint8_t t) { return IntegerTypes[t].Signed; };
    if ((a == tcUINT32 && isSigned(b)) || (b == tcUINT32 && isSigned(a))) return dmWide;
    return a == tcUINT32 || b == tcUINT32 ? dmUnsigned32 : dmSigned32;
}

// A result computed modulo 2^64 and taken in the domain: the 32-bit domains keep the low 32 bits.
int64_t InDomain(TDomainKind domain, uint64_t v) {
    if (domain == dmSigned32) return int32_t(uint32_t(v));
    if (domain == dmUnsigned32) return uint32_t(v);
    return int64_t(v);
}

enum TArithOp { opAdd, opSub, opMul, opDiv, opMod };

double RealArith(TArithOp op, double x, double y) {
    switch (op) {
    case opAdd:
        return StoreReal(x + y);
    case opSub:
        return StoreReal(x - y);
    case opMul:
        return StoreReal(x * y);
    case opDiv:
        return StoreReal(RealDivide(x, y));
    default: {
        // the distance of the FLOAT32 quotient from its nearest integer, ties to even
        const double q = StoreReal(RealDivide(x, y));
        return StoreReal(q - std::nearbyint(q));
    }
    }
}

void CheckDivisor(TDomainKind domain, int64_t a, int64_t b) {
    if (b == 0) Fault("Division by zero");
    if (domain == dmSigned32 && a == INT32_MIN && b == -1) Fault("Integer overflow");
}

std::string TextOf(const TCall& c, size_t i) {
    return c.Types[i] == tcCHAR ? std::string(1, char(Integer(c, i))) : c.In[i].Text;
}

TArgValue Concatenate(const TCall& c) {
    return {0, TextOf(c, 0) + TextOf(c, 1)};
}

template <TArithOp Op>
TArgValue Arith(const TCall& c) {
    if (IsText(c.Types[0])) return Concatenate(c);
    const uint8_t d = c.Types[2];
    const TDomainKind domain = DomainOf(c.Types[0], c.Types[1]);
    const double x = c.In[0].Number, y = c.In[1].Number;
    if (domain == dmReal) return Number(RealArith(Op, x, y));
    const int64_t a = int64_t(x), b = int64_t(y);
    switch (Op) {
    case opAdd:
        return Number(Narrow(InDomain(domain, uint64_t(a) + uint64_t(b)), d));
    case opSub:
        return Number(Narrow(InDomain(domain, uint64_t(a) - uint64_t(b)), d));
    case opMul:
        return Number(Narrow(InDomain(domain, uint64_t(a) * uint64_t(b)), d));
    case opDiv:
        // a FLOAT32 destination divides the values as reals
        if (d == tcFLOAT32) return Number(StoreReal(RealDivide(x, y)));
        CheckDivisor(domain, a, b);
        return Number(Narrow(a / b, d));
    default:
        CheckDivisor(domain, a, b);
        return Number(Narrow(a % b, d));
    }
}

// --- bits ----------------------------------------------------------------------------------------

// extended to 32 bits by the operand's own signedness
uint32_t Bits(const TCall& c, size_t i) {
    return uint32_t(Integer(c, i));
}

enum TBitOp { bitAnd, bitOr, bitXor, bitShl, bitShr };

template <TBitOp Op>
TArgValue BitOp(const TCall& c) {
    const uint32_t a = Bits(c, 0), b = Bits(c, 1);
    uint32_t r = 0;
    switch (Op) {
    case bitAnd:
        r = a & b;
        break;
    case bitOr:
        r = a | b;
        break;
    case bitXor:
        r = a ^ b;
        break;
    case bitShl:
        r = a << (b % 32);
        break;
    case bitShr:
        r = a >> (b % 32);
        break;
    }
    return Number(Narrow(r, c.Types[2]));
}

// the complement within A's own type: 2^w - 1 - A unsigned, -A - 1 signed
TArgValue BitNot(const TCall& c) {
    const TIntegerType t = IntegerTypes[c.Types[0]];
    const int64_t a = Integer(c, 0);
    const int64_t complement = t.Signed ? -a - 1 : ((int64_t(1) << t.Bits) - 1) - a;
    return Number(Narrow(complement, c.Types[1]));
}

// --- tests and loops -----------------------------------------------------------------------------

enum TRelation { relEqu, relNotEqu, relLess, relOver, relLessOrEqu, relOverOrEqu };

// Characters and strings: equal strings, equal characters, or a character equal to a string's
// first one (an empty string equals no character).
bool TextEqual(const TCall& c) {
    if (c.Types[0] == tcSTRING && c.Types[1] == tcSTRING) return c.In[0].Text == c.In[1].Text;
    const auto first = [&](size_t i) -> int {
        if (c.Types[i] == tcCHAR) return int(Integer(c, i));
        return c.In[i].Text.empty() ? -1 : uint8_t(c.In[i].Text[0]);
    };
    return first(0) >= 0 && first(0) == first(1);
}

template <TRelation Rel>
TArgValue Relation(const TCall& c) {
    if (IsText(c.Types[0])) return Truth(TextEqual(c) == (Rel == relEqu));
    const int order = CompareArgs(c, 0, 1);
    switch (Rel) {
    case relEqu:
        return Truth(order == 0);
    case relNotEqu:
        return Truth(order != 0);
    case relLess:
        return Truth(order < 0);
    case relOver:
        return Truth(order > 0);
    case relLessOrEqu:
        return Truth(order <= 0);
    default:
        return Truth(order >= 0);
    }
}

// (Min, Max, A): the second comparison is made only when the first holds
template <bool Outside>
TArgValue Range(const TCall& c) {
    const bool inside = CompareArgs(c, 0, 2) <= 0 && CompareArgs(c, 2, 1) <= 0;
    return Truth(inside != Outside);
}

enum TTruthTest { ttIf, ttIfNot, ttAnd, ttAndNot, ttOr };

template <TTruthTest Test>
TArgValue TruthTest(const TCall& c) {
    const bool a = c.In[0].Number != 0, b = c.In[1].Number != 0;
    switch (Test) {
    case ttIf:
        return Truth(a);
    case ttIfNot:
        return Truth(!a);
    case ttAnd:
        return Truth(a && b);
    case ttAndNot:
        return Truth(a && !b);
    default:
        return Truth(a || b);
    }
}

// The first execution compares A with the sentinel a fresh member starts from.
template <bool Same>
TArgValue OnChange(const TCall& c) {
    const uint8_t t = c.Types[0];
    const double sentinel = t == tcFLOAT32 ? -1.0 : Narrow(t <= tcSINT8 ? 255 : -1, t);
    const bool changed = Compare(c.In[0].Number, t, sentinel, t) != 0;
    return Truth(changed != Same);
}

// the block runs Result + 1 times: B - A in 32-bit arithmetic, taken signed
TArgValue ForCount(const TCall& c) {
    return Number(InDomain(dmSigned32, uint64_t(Integer(c, 1)) - uint64_t(Integer(c, 0))));
}

// --- moves ---------------------------------------------------------------------------------------

TArgValue Move(const TCall& c) {
    const uint8_t a = c.Types[0], d = c.Types[1];
    if (d == tcSTRING) return {0, TextOf(c, 0)};
    if (a == tcSTRING) return Number(c.In[0].Text.empty() ? 0 : uint8_t(c.In[0].Text[0]));
    if (a == tcFLOAT32) return c.In[0]; // the pattern itself, NaN included
    return Number(Narrow(Integer(c, 0), d));
}

// A's bits at its own width, read back at the destination's type.
TArgValue Cast(const TCall& c) {
    const uint8_t a = c.Types[0], d = c.Types[1];
    // every accepted pair has one width: the destination's type keeps all of A's bits
    const uint32_t bits =
        a == tcFLOAT32 ? std::bit_cast<uint32_t>(float(c.In[0].Number)) : uint32_t(Integer(c, 0));
    if (d == tcFLOAT32) return Number(std::bit_cast<float>(bits));
    return Number(Narrow(bits, d));
}

template <int By>
TArgValue Step(const TCall& c) {
    return Number(Narrow(Integer(c, 0) + By, c.Types[0]));
}

TArgValue IncEx(const TCall& c) {
    const uint8_t d = c.Types[1];
    if (d == tcFLOAT32) return Number(StoreReal(c.In[1].Number + c.In[0].Number));
    return Number(Narrow(Integer(c, 1) + Integer(c, 0), d));
}

TArgValue Negate(const TCall& c) {
    if (c.Types[0] == tcFLOAT32) return Number(-c.In[0].Number);
    return Number(Narrow(-Integer(c, 0), c.Types[0]));
}

TArgValue Absolute(const TCall& c) {
    if (c.Types[0] == tcFLOAT32) {
        CheckNumber(c.In[0].Number);
        return Number(std::fabs(c.In[0].Number));
    }
    return Number(Narrow(std::abs(Integer(c, 0)), c.Types[1]));
}

// raised to A, then lowered to B, in that order
TArgValue Clip(const TCall& c) {
    const uint8_t d = c.Types[2];
    double v = c.In[2].Number;
    if (Compare(c.In[0].Number, c.Types[0], v, d) > 0) v = StoreAs(c.In[0].Number, d);
    if (Compare(v, d, c.In[1].Number, c.Types[1]) > 0) v = StoreAs(c.In[1].Number, d);
    return Number(v);
}

// --- rounding, real functions, byte reversal -----------------------------------------------------

using TExtended = long double;

constexpr const char* InvalidOperation = "Invalid floating point operation";
constexpr const char* ZeroDivide = "Floating point division by zero";

// An operand at extended precision; not a number is the invalid operation.
TExtended Real(const TCall& c, size_t i) {
    const TExtended v = c.In[i].Number;
    if (std::isnan(v)) Fault(InvalidOperation);
    return v;
}

// Rounded once to FLOAT32: not a number is the invalid operation, and an infinity the operands did
// not bring in is the overflow.
double RealValue(TExtended r, bool finiteOperands) {
    if (std::isnan(r)) Fault(InvalidOperation);
    const float f = float(r);
    if (std::isinf(f) && finiteOperands) Fault("Floating point overflow");
    return f;
}

enum TRounding { rdRound, rdTrunc, rdFloor, rdCeil };

// to the nearest integer, ties to the even one
TExtended Nearest(TExtended a) {
    const TExtended below = std::floor(a), rest = a - below;
    const bool odd = std::fmod(below, 2.0L) != 0;
    return rest > 0.5L || (rest == 0.5L && odd) ? below + 1 : below;
}

// FLOOR and CEIL cut their truncation to 32 bits, which keeps every bit a destination can hold:
// the whole 64-bit floor or ceiling has the same low bits.
template <TRounding R>
TArgValue ToInteger(const TCall& c) {
    const TExtended a = Real(c, 0);
    // the 64-bit range holds for the rounded value, or for FLOOR's and CEIL's truncation
    TExtended whole = R == rdRound ? Nearest(a) : a < 0 ? std::ceil(a) : std::floor(a);
    if (!(whole >= -0x1p63L && whole < 0x1p63L)) Fault(InvalidOperation);
    if (R == rdFloor) whole = std::floor(a);
    if (R == rdCeil) whole = std::ceil(a);
    return Number(Narrow(int64_t(whole), c.Types[1]));
}

enum TRealFunction {
    rfSin,
    rfCos,
    rfTan,
    rfSqrt,
    rfSinh,
    rfCosh,
    rfTanh,
    rfInt,
    rfFrac,
    rfLog2,
    rfLog10
};

// a negative value has no logarithm, zero's is a division by zero
void CheckLogArgument(TExtended a) {
    if (a < 0) Fault(InvalidOperation);
    if (a == 0) Fault(ZeroDivide);
}

TExtended LogOf(TExtended a) {
    CheckLogArgument(a);
    return std::log(a);
}

TExtended Apply(TRealFunction f, TExtended a) {
    // an infinity has no sine, cosine, tangent or fraction
    const bool periodic = f == rfSin || f == rfCos || f == rfTan || f == rfFrac;
    if (periodic && std::isinf(a)) Fault(InvalidOperation);
    if (f == rfSqrt && a < 0) Fault(InvalidOperation);
    const TExtended whole = a < 0 ? std::ceil(a) : std::floor(a);
    switch (f) {
    case rfSin:
        return std::sin(a);
    case rfCos:
        return std::cos(a);
    case rfTan:
        return std::tan(a);
    case rfSqrt:
        return std::sqrt(a);
    case rfSinh:
        return std::sinh(a);
    case rfCosh:
        return std::cosh(a);
    case rfTanh:
        return std::tanh(a);
    case rfInt:
        return whole;
    case rfFrac:
        return a - whole;
    case rfLog2:
        CheckLogArgument(a);
        return std::log2(a);
    default:
        CheckLogArgument(a);
        return std::log10(a);
    }
}

template <TRealFunction F>
TArgValue RealFunction(const TCall& c) {
    const TExtended a = Real(c, 0);
    return Number(RealValue(Apply(F, a), std::isfinite(a)));
}

// ln(B) / ln(A), B's logarithm first
TArgValue LogN(const TCall& c) {
    const TExtended a = Real(c, 0), b = Real(c, 1);
    const TExtended lb = LogOf(b), la = LogOf(a);
    if (la == 0) Fault(lb == 0 ? InvalidOperation : ZeroDivide);
    return Number(RealValue(lb / la, std::isfinite(a) && std::isfinite(b)));
}

// a^n for a 32-bit n, squaring from the top bit down
TExtended IntegerPower(TExtended a, int64_t n) {
    if (n == 0) return 1;
    const TExtended half = IntegerPower(a, n / 2);
    return n % 2 ? half * half * a : half * half;
}

TExtended PowerOf(TExtended a, TExtended b) {
    if (b == std::floor(b) && std::fabs(b) <= 0x1p31L && b != 0x1p31L) {
        const auto n = int64_t(b);
        const TExtended p = IntegerPower(a, n < 0 ? -n : n);
        if (std::isinf(p) && std::isfinite(a)) Fault("Floating point overflow");
        if (n >= 0) return p;
        if (a == 0) Fault(ZeroDivide);
        if (p == 0) Fault("Floating point overflow");
        return 1 / p;
    }
    if (a == 0 && b > 0) return 0;
    return std::exp(b * LogOf(a));
}

// A is rounded to FLOAT32 before anything else
TArgValue Power(const TCall& c) {
    const TExtended a = float(Real(c, 0)), b = Real(c, 1);
    return Number(RealValue(PowerOf(a, b), std::isfinite(a) && std::isfinite(b)));
}

// A's bytes at its width, last first, read back at the destination's type
TArgValue ByteReverse(const TCall& c) {
    const uint8_t a = c.Types[0], d = c.Types[1];
    const int bytes = a == tcUINT16 || a == tcSINT16 ? 2 : 4;
    uint32_t in =
        a == tcFLOAT32 ? std::bit_cast<uint32_t>(float(c.In[0].Number)) : uint32_t(Integer(c, 0));
    uint32_t out = 0;
    for (int i = 0; i < bytes; ++i, in >>= 8)
        out = out << 8 | (in & 0xFF);
    if (d == tcFLOAT32) return Number(std::bit_cast<float>(out));
    return Number(Narrow(out, d));
}

// --- text and conversions ----------------------------------------------------------------------

TArgValue Text(std::string text) {
    return {0, std::move(text)};
}

// A count at its type's value, a UINT32 from 2^31 on taken as negative.
int64_t Count(const TCall& c, size_t i) {
    const int64_t v = Integer(c, i);
    return c.Types[i] == tcUINT32 && v > INT32_MAX ? v - (int64_t(1) << 32) : v;
}

TArgValue Length(const TCall& c) {
    return Number(Narrow(int64_t(c.In[0].Text.size()), c.Types[1]));
}

template <bool Right>
TArgValue Part(const TCall& c) {
    const std::string& a = c.In[0].Text;
    const int64_t n = std::clamp<int64_t>(Count(c, 1), 0, int64_t(a.size()));
    return Text(Right ? a.substr(a.size() - size_t(n)) : a.substr(0, size_t(n)));
}

TArgValue Position(const TCall& c) {
    const std::string& b = c.In[1].Text;
    for (size_t i = 0; i < b.size(); ++i)
        if (uint8_t(b[i]) == uint8_t(Integer(c, 0))) return Number(double(i + 1));
    return Number(0);
}

char Letter(char c, const char* from, const char* to) {
    const char* at = std::strchr(from, c);
    return c && at ? to[at - from] : c;
}

template <bool Upper>
TArgValue ChangeCase(const TCall& c) {
    static constexpr const char* Small = "abcdefghijklmnopqrstuvwxyz";
    static constexpr const char* Capital = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string text = c.Types[0] == tcCHAR ? std::string(1, char(Integer(c, 0))) : c.In[0].Text;
    for (char& ch : text)
        ch = Upper ? Letter(ch, Small, Capital) : Letter(ch, Capital, Small);
    if (c.Types[0] == tcCHAR) return Number(uint8_t(text[0]));
    return Text(text);
}

template <bool IgnoreCase>
TArgValue Same(const TCall& c) {
    std::string a = c.In[0].Text, b = c.In[1].Text;
    if (IgnoreCase) {
        std::tie(a, b) = std::pair(ChangeCase<true>({{tcSTRING}, {Text(a)}}).Text,
                                   ChangeCase<true>({{tcSTRING}, {Text(b)}}).Text);
    }
    return Truth(a == b);
}

// The general format through printf's %G at 15 digits: the same notation switch (exponent below
// -4 or from 15 on), written without "+" and leading zeros in the exponent.
std::string FloatText(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return "0";
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", v);
    std::string out = text;
    const size_t e = out.find('E');
    if (e == std::string::npos) return out;
    const int exponent = std::atoi(out.c_str() + e + 1);
    return out.substr(0, e + 1) + std::to_string(exponent);
}

TArgValue ToText(const TCall& c) {
    if (c.Types[0] == tcFLOAT32) return Text(FloatText(c.In[0].Number));
    return Text(std::to_string(Integer(c, 0)));
}

TArgValue ToHex(const TCall& c) {
    const uint8_t a = c.Types[0];
    const int width = a == tcFLOAT32 ? 32 : IntegerTypes[a].Bits;
    const uint32_t bits =
        a == tcFLOAT32
            ? std::bit_cast<uint32_t>(float(c.In[0].Number))
            : uint32_t(uint64_t(Integer(c, 0)) & (width == 32 ? 0xFFFFFFFFu : (1u << width) - 1));
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", width == 8 ? 1 : width / 8, bits);
    return Text(text);
}

// Integer notation: sign, then decimal within the signed 32-bit range, or up to eight hex digits
// after "$", "x", "X", "0x" or "0X".
std::optional<int64_t> IntegerText(std::string t) {
    int64_t sign = 1;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        sign = t[0] == '-' ? -1 : 1;
        t.erase(0, 1);
    }
    size_t prefix = t.starts_with("0x") || t.starts_with("0X")                       ? 2
                    : t.starts_with("$") || t.starts_with("x") || t.starts_with("X") ? 1
                                                                                     : 0;
    const std::string digits = t.substr(prefix);
    const char* allowed = prefix ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.empty() || digits.find_first_not_of(allowed) != std::string::npos) return {};
    if (prefix) {
        if (digits.size() > 8) return {};
        return int64_t(int32_t(uint32_t(sign * int64_t(std::stoull(digits, nullptr, 16)))));
    }
    if (digits.size() > 12) return {};
    const int64_t v = sign * std::stoll(digits);
    if (v < INT32_MIN || v > INT32_MAX) return {};
    return v;
}

double FloatOfText(const std::string& t) {
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) return 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (*end != 0 || (std::isinf(float(v)) && std::isfinite(v))) return 0;
    return float(v);
}

TArgValue FromText(const TCall& c) {
    const uint8_t d = c.Types[1];
    if (d == tcFLOAT32) return Number(FloatOfText(c.In[0].Text));
    return Number(Narrow(IntegerText(c.In[0].Text).value_or(0), d));
}

constexpr TFamilyReference References[] = {
    {kwADD, Arith<opAdd>},
    {kwSUB, Arith<opSub>},
    {kwMUL, Arith<opMul>},
    {kwDIV, Arith<opDiv>},
    {kwMOD, Arith<opMod>},
    {kwSTRADD, Concatenate},
    {kwAND, BitOp<bitAnd>},
    {kwOR, BitOp<bitOr>},
    {kwXOR, BitOp<bitXor>},
    {kwSHL, BitOp<bitShl>},
    {kwSHR, BitOp<bitShr>},
    {kwNOT, BitNot},
    {kwISEQU, Relation<relEqu>},
    {kwISNOTEQU, Relation<relNotEqu>},
    {kwISLESS, Relation<relLess>},
    {kwISOVER, Relation<relOver>},
    {kwISLESSEQU, Relation<relLessOrEqu>},
    {kwISOVEREQU, Relation<relOverOrEqu>},
    {kwISINRANGE, Range<false>},
    {kwISNOTINRANGE, Range<true>},
    {kwWHILEEQU, Relation<relEqu>},
    {kwWHILENOTEQU, Relation<relNotEqu>},
    {kwWHILELESS, Relation<relLess>},
    {kwWHILEOVER, Relation<relOver>},
    {kwWHILELESSEQU, Relation<relLessOrEqu>},
    {kwWHILEOVEREQU, Relation<relOverOrEqu>},
    {kwWHILEINRANGE, Range<false>},
    {kwWHILENOTINRANGE, Range<true>},
    {kwIF, TruthTest<ttIf>},
    {kwIFNOT, TruthTest<ttIfNot>},
    {kwIFAND, TruthTest<ttAnd>},
    {kwIFANDNOT, TruthTest<ttAndNot>},
    {kwIFOR, TruthTest<ttOr>},
    {kwONVARCHANGE, OnChange<false>},
    {kwONSAMEVAR, OnChange<true>},
    {kwFOR, ForCount},
    {kwMOV, Move},
    {kwCAST, Cast},
    {kwINC, Step<1>, true},
    {kwDEC, Step<-1>, true},
    {kwINCEX, IncEx, true},
    {kwNEG, Negate, true},
    {kwABS, Absolute},
    {kwCLIPMINMAX, Clip, true},
    {kwROUND, ToInteger<rdRound>},
    {kwTRUNC, ToInteger<rdTrunc>},
    {kwFLOOR, ToInteger<rdFloor>},
    {kwCEIL, ToInteger<rdCeil>},
    {kwINT, RealFunction<rfInt>},
    {kwFRAC, RealFunction<rfFrac>},
    {kwSIN, RealFunction<rfSin>},
    {kwCOS, RealFunction<rfCos>},
    {kwTAN, RealFunction<rfTan>},
    {kwSQRT, RealFunction<rfSqrt>},
    {kwSINH, RealFunction<rfSinh>},
    {kwCOSH, RealFunction<rfCosh>},
    {kwTANH, RealFunction<rfTanh>},
    {kwLOG2, RealFunction<rfLog2>},
    {kwLOG10, RealFunction<rfLog10>},
    {kwLOGN, LogN},
    {kwPOWER, Power},
    {kwBYTEREV, ByteReverse},
    // text and conversions
    {kwSTRLEN, Length},
    {kwSTRLEFT, Part<false>},
    {kwSTRRIGHT, Part<true>},
    {kwCHARPOS, Position},
    {kwLOWCASE, ChangeCase<false>},
    {kwUPCASE, ChangeCase<true>},
    {kwSAMETEXT, Same<true>},
    {kwSAMESTR, Same<false>},
    {kwVARTOSTR, ToText},
    {kwVARTOHEX, ToHex},
    {kwSTRTOVAR, FromText},
};

std::vector<TArgValue> Numbers(std::initializer_list<double> values) {
    std::vector<TArgValue> out;
    for (const double v : values)
        out.push_back(Number(v));
    return out;
}

} // namespace

std::span<const TFamilyReference> FamilyReferences() {
    return References;
}

const std::vector<TArgValue>& EdgeValues(uint8_t type) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double Max = std::numeric_limits<float>::max();
    constexpr double Denormal = std::numeric_limits<float>::denorm_min();
    static const std::array<std::vector<TArgValue>, 9> values{
        Numbers({0, 1, 2, 127, 128, 255}),
        Numbers({0, 1, -1, 2, 127, -128}),
        Numbers({0, 1, 255, 256, 32768, 65535}),
        Numbers({0, 1, -1, -256, 32767, -32768}),
        Numbers({0, 1, 65536, 2147483647.0, 2147483648.0, 4294967295.0}),
        Numbers({0, 1, -1, -65536, 2147483647.0, -2147483648.0}),
        Numbers({0, -0.0, 1, -1, 0.5, -2.5, 3e9, Denormal, Max, -Max, Inf, -Inf,
                 std::numeric_limits<double>::quiet_NaN()}),
        // the letters' ends and the bytes just outside them
        Numbers({0, 'a', 255, 'A', 'Z', 'z', '@', '[', '`', '{'}),
        {{0, ""},
         {0, "a"},
         {0, "abc"},
         {0, "ABC"},
         {0, "12.5"},
         {0, "-7"},
         {0, "$FFFFFFFF"},
         {0, "2147483648"},
         {0, "1E39"},
         {0, "@Z[`z{"}},
    };
    return values.at(type);
}

} // namespace octaro::script::test
