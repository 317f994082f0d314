"""Runs scripts/check-binding-calls on a component that measures through itemAt() in bindings and in handlers."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-binding-calls")


class CheckBindingCalls(unittest.TestCase):
    def run_on(self, folder):
        return subprocess.run([sys.executable, SCRIPT, folder], capture_output=True, text=True)

    def test_finds_each_binding_that_measures_through_a_function_and_no_other_call(self):
        folder = os.path.join(HERE, "binding-calls")
        result = self.run_on(folder)
        self.assertEqual(result.returncode, 1, result.stderr)
        found = [line.split(": ", 1)[0].replace(folder + os.sep, "") for line in result.stdout.splitlines()]
        self.assertEqual(found, ["Page.qml:6", "Page.qml:10", "Page.qml:19", "Page.qml:32"])

    def test_passes_the_app(self):
        result = self.run_on(os.path.join(HERE, "..", "..", "src"))
        self.assertEqual((result.returncode, result.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
