#include "cli/print/CLIObjectPrinter.h"

#include <cstdio>

#include "norix/commons/LocalZone.h"

namespace orvane::cli::print {

Text CLIObjectPrinterBase::format(const Opt<Instant>& instant) {
  if (!instant) return std::nullopt;
  // The zone is asked for the offset of this very instant, so summer time is right at either side of a change.
  const norix::commons::LocalDateTime local = norix::commons::toLocalDateTime(instant->epochSecond(), instant->nano());
  char buf[48];
  const char* yearForm = local.year > 9999 ? "+%lld" : local.year < 0 ? "-%04lld" : "%04lld";
  int n = std::snprintf(buf, sizeof buf, yearForm, static_cast<long long>(local.year < 0 ? -local.year : local.year));
  std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "-%02u-%02u %02d:%02d", local.month, local.day,
                local.hour, local.minute);
  return std::string(buf);
}

Text CLIObjectPrinterBase::formatFuture(const Opt<Instant>& instant, Instant now) {
  if (!instant || *instant < now) return std::nullopt;
  return format(instant);
}

Text CLIObjectPrinterBase::formatFuture(const Opt<Instant>& instant) { return formatFuture(instant, systemNow()); }

Instant CLIObjectPrinterBase::systemNow() { return Instant::now(); }

}  // namespace orvane::cli::print
