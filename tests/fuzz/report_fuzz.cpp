// libFuzzer target for the run report reader (and the JSON reader under it): any bytes are read
// or refused without a fault, and a report that is read writes back to a text that reads the
// same. Aborts when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/run_report.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  brivv::TJsonValue value;
  std::string error;
  (void)brivv::ParseJson(in, value, error);

  brivv::TRunReportFile report;
  if (!brivv::ParseRunReport(in, report, error)) {
    check(!error.empty());
    return 0;
  }
  const std::string written = brivv::RunReportJson(report);
  brivv::TRunReportFile again;
  check(brivv::ParseRunReport(written, again, error));
  check(brivv::RunReportJson(again) == written);
  return 0;
}
