"""One local zone everywhere: under a TZ far from the system's own zone, the trace stamps of --verbose and the
printed dates of the same run both follow TZ."""
import datetime
import os
import re
import subprocess
import unittest
import zoneinfo

from instants import local
from vault_support import RECORD_1, VaultTestCase, record

STAMP = re.compile(r"^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}) TRACE ")


def far_zone():
    """Of two zones 25 hours apart, the one farther from the system's own zone now."""
    system = subprocess.run(["date", "+%z"], capture_output=True, text=True,
                            env={k: v for k, v in os.environ.items() if k != "TZ"}).stdout.strip()
    system_minutes = (-1 if system.startswith("-") else 1) * (int(system[1:3]) * 60 + int(system[3:5]))
    return "Pacific/Pago_Pago" if system_minutes > 90 else "Pacific/Kiritimati"


class LocalZoneTest(VaultTestCase):

    def test_trace_stamps_and_printed_dates_follow_tz(self):
        zone = far_zone()
        self.sign_in()
        end = "2030-06-15T12:00:00Z"
        self.seed(self.personal, [record("Mail", RECORD_1, shareEndTime=end)], {RECORD_1: {"password": "pw"}})
        before = datetime.datetime.now(zoneinfo.ZoneInfo(zone)).replace(tzinfo=None)
        result = self.orvane("vault", "list", "--personal", "--output", "detail", "--verbose", env={"TZ": zone})
        after = datetime.datetime.now(zoneinfo.ZoneInfo(zone)).replace(tzinfo=None)
        self.assertEqual(result.returncode, 0, result.stderr)
        stamps = [STAMP.match(line) for line in result.stderr.splitlines()]
        self.assertTrue(stamps and all(stamps), result.stderr)
        for stamp in stamps:
            moment = datetime.datetime.strptime(stamp.group(1), "%Y-%m-%d %H:%M:%S.%f")
            self.assertLessEqual(before.replace(microsecond=before.microsecond // 1000 * 1000), moment)
            self.assertLessEqual(moment, after)
        self.assertIn("Share end time      %s\n" % local(end, zone), result.stdout)


if __name__ == "__main__":
    unittest.main()
