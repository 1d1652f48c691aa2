# Sources compiled as units of their own in a unity build (QV_UNITY), by path from the source
# root, each with the reason.
#
# A unity batch is one translation unit, so a source sees the file-local names (anonymous
# namespaces, static functions, constants, using-directives) of the sources before it in its
# batch. Two sources that give one name to different things fail with "redefinition of",
# "is ambiguous" or "functions that differ only in their return type". Fix such a clash, in
# this order of preference:
#   1. the same thing twice (same value, same meaning): keep one definition in a shared header
#      and include it from both sources;
#   2. different things: rename the name in one source to say what it is there;
#   3. neither fits (the source mirrors another name for name, or brings a whole namespace or
#      enum into scope): add the source here with the reason.
# Build once with -DQV_UNITY_BATCH=0 to see every clash of a target at once, or run
# scripts/check-unity.py, which also finds a source that compiles but uses another source's
# file-local name instead of its own or a header's.
set(QV_SEPARATE_UNITS
  # Mirrors formula/EvaluatorComplexWalk.cpp name for name (step functions, kSteps,
  # kWalkTable, Dispatch) with real instead of complex values.
  formula/EvaluatorRealWalk.cpp
  # Brings the tool slots into scope with `using enum ToolSlot` for its launch table; their
  # names (Trace, Zero, ...) are functions elsewhere in plot2d.
  plot2d/ToolLaunchers.cpp
)
