#!/usr/bin/env python3
"""The app started where there is no graphical display, as over SSH: it says in one line that it
needs one and leaves with status 1, at once, instead of running unseen. A video driver named
explicitly (as the tests name SDL's dummy one) is taken at its word.

Usage: no_display_test.py PATH_TO_QUANTORIX
"""
import os
import subprocess
import sys
import tempfile
import unittest

APP = None
# Only a guard: the app leaves at once; the program it replaces ran until it was killed.
GUARD_SECONDS = 30


def run(env_changes, *args):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    env.update(env_changes)
    with tempfile.TemporaryDirectory() as home:
        env["HOME"] = home
        env["XDG_DATA_HOME"] = os.path.join(home, ".local", "share")
        return subprocess.run([APP, *args], capture_output=True, text=True,
                              timeout=GUARD_SECONDS, env=env)


class NoDisplay(unittest.TestCase):
    def test_without_a_display_it_says_so_in_one_line_and_leaves_with_status_1(self):
        cases = [
            ({}, []),
            ({"DISPLAY": "", "WAYLAND_DISPLAY": ""}, []),  # set but empty names none
            ({"SDL_VIDEODRIVER": ""}, []),
            ({}, ["--run-ms", "5000"]),
            ({}, ["--first-frame", "--report"]),
        ]
        for env, args in cases:
            with self.subTest(env=env, args=args):
                r = run(env, *args)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertEqual(r.stdout, "")
                lines = r.stderr.splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertTrue(lines[0].startswith("quantorix: "), lines[0])
                self.assertIn("graphical display", lines[0])

    def test_help_needs_no_display(self):
        r = run({}, "--help")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("--help", r.stdout)

    def test_a_driver_named_explicitly_is_used_without_a_display(self):
        r = run({"SDL_VIDEODRIVER": "dummy"}, "--first-frame")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertNotIn("graphical display", r.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    APP = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
