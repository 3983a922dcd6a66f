#!/usr/bin/env python3
"""Tests of check-layers.py on small trees made for each case."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layers.py")


class CheckLayersTest(unittest.TestCase):
    def run_on(self, files):
        """Writes the files (path relative to src/ -> text) into a new tree and runs the check on it."""
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            for relative, text in files.items():
                path = os.path.join(src, relative)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
            done = subprocess.run([sys.executable, SCRIPT, "--src", src], capture_output=True, text=True)
            return done.returncode, done.stderr

    def test_includes_down_and_within_a_layer_pass(self):
        code, errors = self.run_on({
            "platform/engine/Task.h": "#pragma once\n",
            "foundation/Util.h": '#include "platform/engine/Task.h"\n#include <vector>\n',
            "model/Team.h": '#include "foundation/Util.h"\n#include "world/Division.h"\n',
            "world/Division.h": '#include "model/Team.h"\n',
            "ui/View.cpp": '#include "world/Division.h"\n#include "View.h"\n',
            "ui/View.h": "",
            "app/main.cpp": '#include "ui/View.h"\n',
        })
        self.assertEqual((code, errors), (0, ""))

    def test_an_upward_include_fails_with_file_line_and_layers(self):
        code, errors = self.run_on({
            "ui/ScreenController.h": "#pragma once\n",
            "world/Division.h": "",
            "model/Player.cpp": '// the card\n#include "world/Division.h"\n  #  include "ui/ScreenController.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn('model/Player.cpp:3: the game layer includes "ui/ScreenController.h" of the later ui layer',
                      errors)
        self.assertNotIn("Division", errors)

    def test_a_relative_include_is_judged_by_the_file_it_reaches(self):
        code, errors = self.run_on({
            "ui/Grid.h": "",
            "foundation/Options.cpp": '#include "../ui/Grid.h"\n',
            "foundation/Local.h": "",
            "foundation/Local.cpp": '#include "Local.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn('foundation/Options.cpp:1: the foundation layer includes "../ui/Grid.h"', errors)
        self.assertNotIn("Local", errors)

    def test_a_source_file_outside_every_layer_fails(self):
        code, errors = self.run_on({"gadgets/Thing.cpp": "", "CMakeLists.txt": "add_subdirectory(x)\n"})
        self.assertEqual(code, 1)
        self.assertIn("gadgets/Thing.cpp: lies in no layer's folder", errors)
        self.assertNotIn("CMakeLists", errors)

    def test_the_project_tree_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
