"""The time helpers of the end-to-end tests: instants in the form the server writes them ("...Z", whole seconds),
relative to now, read back, and shown as the printers show them in a zone."""
import datetime
import zoneinfo


def instant(moment):
    return moment.astimezone(datetime.timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def from_now(**delta):
    """An instant relative to now, whole seconds, as the server writes it."""
    return instant(datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0) + datetime.timedelta(**delta))


def later(seconds=3600):
    return from_now(seconds=seconds)


def parse_instant(text):
    head, _, fraction = text.rstrip("Z").partition(".")
    moment = datetime.datetime.fromisoformat(head + "+00:00")
    return moment + datetime.timedelta(microseconds=int((fraction or "0")[:6].ljust(6, "0")))


def local(text, zone):
    """How the printers show an instant under the given zone: "yyyy-MM-dd HH:mm"."""
    return parse_instant(text).astimezone(zoneinfo.ZoneInfo(zone)).strftime("%Y-%m-%d %H:%M")
