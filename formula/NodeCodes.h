#pragma once
// Node codes of formula trees and the code bytes the parser passes between its steps.
// Codes below 256 fit the one-byte code tables; keyword codes of the joins (1001..1026)
// never appear in a tree.
#include <cstdint>

using NodeCode = std::uint16_t;

// ---- special nodes built outside the parser ----
inline constexpr NodeCode kHolder = 6;      // evaluates three children, value 0; fourth is separate
inline constexpr NodeCode kMarker = 7;      // start-and-end marker of the syntax check
inline constexpr NodeCode kFallback = 10;   // left where defined, else right
inline constexpr NodeCode kExtraSlot0 = 27; // 27..32 read the extra variable slots
inline constexpr NodeCode kExtraSlotLast = 32;

// ---- characters ----
inline constexpr NodeCode kFactorialSign = 33; // '!'
inline constexpr NodeCode kConst = 35;
inline constexpr NodeCode kOpen = 40;  // '('
inline constexpr NodeCode kClose = 41; // ')'
inline constexpr NodeCode kMul = 42;   // '*'
inline constexpr NodeCode kAdd = 43;   // '+'
inline constexpr NodeCode kComma = 44; // ','
inline constexpr NodeCode kSub = 45;   // '-'
inline constexpr NodeCode kPoint = 46; // '.'
inline constexpr NodeCode kDiv = 47;   // '/'
inline constexpr NodeCode kPow = 94;   // '^'
inline constexpr NodeCode kBar = 124;  // '|': piece separator

// ---- letters: variable slot = code - kVarAt ----
inline constexpr NodeCode kVarAt = 64; // '@': time parameter
inline constexpr NodeCode kVarA = 65;
inline constexpr NodeCode kVarB = 66;
inline constexpr NodeCode kVarC = 67;
inline constexpr NodeCode kVarD = 68;
inline constexpr NodeCode kVarE = 69;
inline constexpr NodeCode kVarF = 70;
inline constexpr NodeCode kVarG = 71;
inline constexpr NodeCode kVarH = 72;
inline constexpr NodeCode kVarI = 73;
inline constexpr NodeCode kVarJ = 74;
inline constexpr NodeCode kVarK = 75;
inline constexpr NodeCode kVarL = 76;
inline constexpr NodeCode kVarM = 77;
inline constexpr NodeCode kVarN = 78;
inline constexpr NodeCode kVarO = 79;
inline constexpr NodeCode kVarP = 80;
inline constexpr NodeCode kVarQ = 81;
inline constexpr NodeCode kVarR = 82;
inline constexpr NodeCode kVarS = 83;
inline constexpr NodeCode kVarT = 84;
inline constexpr NodeCode kVarU = 85;
inline constexpr NodeCode kVarV = 86;
inline constexpr NodeCode kVarW = 87;
inline constexpr NodeCode kVarX = 88;
inline constexpr NodeCode kVarY = 89;
inline constexpr NodeCode kVarZ = 90;

// ---- functions and control nodes ----
inline constexpr NodeCode kArcTan = 128;
inline constexpr NodeCode kTan = 129;
inline constexpr NodeCode kCos = 130;
inline constexpr NodeCode kExp = 131;
inline constexpr NodeCode kFact = 132;
inline constexpr NodeCode kInt = 133;
inline constexpr NodeCode kSinh = 134;
inline constexpr NodeCode kCosh = 135;
inline constexpr NodeCode kTanh = 136;
inline constexpr NodeCode kArcCos = 137;
inline constexpr NodeCode kLn = 138;
inline constexpr NodeCode kAbs = 139;
inline constexpr NodeCode kArcSin = 140;
inline constexpr NodeCode kSin = 142;
inline constexpr NodeCode kSec = 143;
inline constexpr NodeCode kCsc = 144;
inline constexpr NodeCode kCot = 145;
inline constexpr NodeCode kUnaryMinus = 146;
inline constexpr NodeCode kArg = 147;
inline constexpr NodeCode kSgn = 148;
inline constexpr NodeCode kFrac = 149;
inline constexpr NodeCode kLog = 150;
inline constexpr NodeCode kIter = 151;
inline constexpr NodeCode kRoot = 152;
inline constexpr NodeCode kMax = 153;
inline constexpr NodeCode kMin = 154;
inline constexpr NodeCode kSech = 155;
inline constexpr NodeCode kCoth = 156;
inline constexpr NodeCode kCsch = 157;
inline constexpr NodeCode kPowFn = 158; // POW(n, x)
inline constexpr NodeCode kBinom = 159;
inline constexpr NodeCode kSum = 161;
inline constexpr NodeCode kProd = 162;
inline constexpr NodeCode kRand = 163;
inline constexpr NodeCode kErf = 164;
inline constexpr NodeCode kHvs = 165;
inline constexpr NodeCode kIfPos = 166;
inline constexpr NodeCode kZeta = 168;
inline constexpr NodeCode kGamma = 169;
inline constexpr NodeCode kCis = 170;
inline constexpr NodeCode kRe = 171;
inline constexpr NodeCode kIm = 172;
inline constexpr NodeCode kConj = 173;
inline constexpr NodeCode kGauss = 174;
inline constexpr NodeCode kNInf = 175;
inline constexpr NodeCode kPInf = 176;
inline constexpr NodeCode kChi = 177;
inline constexpr NodeCode kJoin = 180;    // piecewise join; ref = letter index 1..26
inline constexpr NodeCode kJoinT = 181;   // a join renamed by RenameXToT
inline constexpr NodeCode kAbsN = 190;    // ABS with two or three arguments
inline constexpr NodeCode kArg2 = 191;    // ARG with two arguments
inline constexpr NodeCode kSideMax = 193; // built by differentiation of MAX
inline constexpr NodeCode kSideMin = 194; // built by differentiation of MIN
inline constexpr NodeCode kFloor = 195;
inline constexpr NodeCode kCeil = 196;
inline constexpr NodeCode kIterDeriv = 199; // derivative of ITER
inline constexpr NodeCode kPeriodic = 200;  // periodic continuation
inline constexpr NodeCode kRestrict = 201;
inline constexpr NodeCode kMod = 208;
inline constexpr NodeCode kGcd = 209;
inline constexpr NodeCode kArgSinh = 210;
inline constexpr NodeCode kArgCosh = 211;
inline constexpr NodeCode kArgTanh = 212;
inline constexpr NodeCode kArgCoth = 213;
inline constexpr NodeCode kArcCot = 214;
inline constexpr NodeCode kLogBase = 215; // LG, LOG with two arguments
inline constexpr NodeCode kArcSec = 216;
inline constexpr NodeCode kArcCsc = 217;
inline constexpr NodeCode kArgSech = 218;
inline constexpr NodeCode kArgCsch = 219;
inline constexpr NodeCode kSumTerm = 220;   // SUM/PROD: summand, index letter
inline constexpr NodeCode kSumBounds = 221; // SUM/PROD: lower bound, upper bound
inline constexpr NodeCode kStepDeriv = 222; // derivative factor of FRAC
inline constexpr NodeCode kPi = 227;
inline constexpr NodeCode kPhi = 232;
inline constexpr NodeCode kSqrt = 251;
inline constexpr NodeCode kSquare = 253;
inline constexpr NodeCode kDeg = 255;

// Keyword codes of JOINA..JOINZ are kJoinKeyword + letter index (1..26).
inline constexpr NodeCode kJoinKeyword = 1000;

constexpr bool IsLetterCode(NodeCode c) {
    return c >= kVarAt && c <= kVarZ;
}
