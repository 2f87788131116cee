// The controls of the programmer's window, dialog 300: the one place their numbers stand.
#pragma once

inline constexpr int kProgrammersDialog = 300;

enum ProgrammersControl {
  PrgDigitA = 310, PrgDigitB, PrgDigitC, PrgDigitD, PrgDigitE, PrgDigitF,
  PrgHexPrefix = 321, PrgOctPrefix = 322, PrgBinPrefix = 323, PrgAscii = 324,
  PrgWidth4 = 330, PrgWidth2 = 331, PrgWidth1 = 332, PrgSigned = 340, PrgUnsigned = 341,
  PrgAnd = 350, PrgOr = 351, PrgXor = 352, PrgShl = 353, PrgShr = 354, PrgMod = 355, PrgNot = 360,
  PrgWarnings = 370, PrgDigitFrame = 101, PrgWidthFrame = 104, PrgSignFrame = 108,
};
