"""Runs scripts/check-layout-children on a folder of components with every way in which a Repeater reaches a layout."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layout-children")


class CheckLayoutChildren(unittest.TestCase):
    def run_on(self, folder):
        return subprocess.run([sys.executable, SCRIPT, folder], capture_output=True, text=True)

    def test_finds_each_repeater_whose_items_end_in_a_layout_and_no_other(self):
        folder = os.path.join(HERE, "layout-children")
        result = self.run_on(folder)
        self.assertEqual(result.returncode, 1, result.stderr)
        found = [line.split(": ", 1)[0].replace(folder + os.sep, "") for line in result.stdout.splitlines()]
        self.assertEqual(
            found,
            [f"Page.qml:{line}" for line in (9, 15, 18, 21, 25, 31, 32, 53)],
        )
        self.assertIn("a Repeater in ColumnLayout,", result.stdout)
        self.assertIn("a Repeater in Panel.footer,", result.stdout)
        self.assertIn("a Cells in ColumnLayout,", result.stdout)

    def test_passes_the_app(self):
        result = self.run_on(os.path.join(HERE, "..", "..", "src"))
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
