"""Runs scripts/check-binding-calls on a component that measures through itemAt() in bindings and in handlers, and on
the app."""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


class CheckBindingCalls(unittest.TestCase):
    def test_finds_each_binding_that_measures_through_a_function_and_no_other_call(self):
        cases = {
            os.path.join(HERE, "binding-calls"): [
                "Page.qml:6", "Page.qml:10", "Page.qml:14", "Page.qml:16", "Page.qml:23", "Page.qml:37", "Page.qml:39",
                "Page.qml:44",
            ],
            os.path.join(HERE, "..", "..", "src"): [],
        }
        for folder, expected in cases.items():
            script = os.path.join(HERE, "..", "..", "scripts", "check-binding-calls")
            result = subprocess.run([sys.executable, script, folder], capture_output=True, text=True)
            found = [line.split(": ", 1)[0].replace(folder + os.sep, "") for line in result.stdout.splitlines()]
            self.assertEqual((found, result.returncode), (expected, 1 if expected else 0), folder)


if __name__ == "__main__":
    unittest.main()
