// Reading the linkage inputs and the design check.
#include "kinematics/linkage_params.h"

#include "kinematics/number_reading.h"
#include "kinematics/single_precision.h"

namespace fourbar {

LinkageParams ReadParams(const FieldTextSource& fieldText) {
  LinkageParams params;
  params.LinkD = ReadNumber(fieldText(1));
  params.LinkA = ReadNumber(fieldText(2));
  params.LinkB = ReadNumber(fieldText(3));
  params.LinkC = ReadNumber(fieldText(4));
  params.LinkE = ReadNumber(fieldText(5));
  params.StepT = ReadNumber(fieldText(8));
  params.Delta = ReadNumber(fieldText(6)) / DegPerRad;
  params.Alpha = ToSingle(ReadNumber(fieldText(7)) / DegPerRad);
  return params;
}

std::optional<std::string> CheckDesign(double linkA, double linkB, double linkC, double linkD) {
  if ((linkA + linkB) + linkC < linkD) return "連桿長度設計錯誤(A +B+ C) < D ";
  if ((linkA + linkD) + linkC < linkB) return "連桿長度設計錯誤(A +D+ C) < B ";
  if (linkA + linkB > linkC + linkD) return "連桿長度設計錯誤(A + B) > (C + D)";
  if (linkA + linkD > linkB + linkC) return "連桿長度設計錯誤(A + D) > (B + C)";
  return std::nullopt;
}

}  // namespace fourbar
