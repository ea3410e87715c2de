// Splitting of the HHMMSS times that cards carry into the hour, minute and second
// values that the display keeps: pure integer arithmetic that cannot overflow for any
// int32. Inline, as a stop selection splits some twenty times at once.
#ifndef RUVA_ROUTE_CLOCK_TIME_H_
#define RUVA_ROUTE_CLOCK_TIME_H_

#include <algorithm>
#include <cstdint>

struct ClockTime {
  int32_t hour;
  int32_t minute;
  int32_t second;
};

// Hour, minute and second of `hhmmss` by truncating division, unclamped: 246060 gives
// 24:60:60, the display's "no time".
inline ClockTime splitTime(int32_t hhmmss) {
  const int32_t hour = hhmmss / 10000;
  return {hour, hhmmss / 100 - hour * 100, hhmmss - (hhmmss / 100) * 100};
}

// Like splitTime, but each part is held at 0 from below (the minute is computed from the
// clamped hour), so a negative card time never shows as a negative digit.
inline ClockTime splitTimeClamped(int32_t hhmmss) {
  const int32_t hour = std::max(0, hhmmss / 10000);
  return {hour, std::max(0, hhmmss / 100 - hour * 100), std::max(0, hhmmss - (hhmmss / 100) * 100)};
}

#endif  // RUVA_ROUTE_CLOCK_TIME_H_
