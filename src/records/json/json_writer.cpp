/*
 * Formats a UTC instant as fixed-width text with milliseconds, such as 1970-01-01T00:00:01.005Z.
 */
#include "records/json/json_writer.h"

#include <fmt/format.h>

namespace Quimbel::Json {

std::string WriteDateTime(DateTime value) {
    using namespace std::chrono;
    // Rounds toward the past, so 1 ms before 1970 gives 1969-12-31T23:59:59.999Z, not a negative
    // time of day.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss time{value - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count(),
                       time.subseconds().count());
}

}  // namespace Quimbel::Json
