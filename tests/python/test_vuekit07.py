# SPDX-License-Identifier: MIT
"""The PyQt6 module vuekit07 as a Python host uses it, offscreen: a folder shown, a page turned by
a handler of OnPageSelection, a cell focused, errors caught as vuekit07.AutomationError and, in
quiet mode, through errorOccurred; and the minimal example of the README and the host guide run.
Run by scripts/build-python-module.sh --test, which keeps the desktop's folders in a temporary
folder."""

import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget

import vuekit07

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAMPLES = ROOT / "resources" / "samples"
PICTURES_PER_PAGE = 25
MISSING_FOLDER = "/no/such/folder"
PATH_NOT_FOUND = 76
SUBSCRIPT_OUT_OF_RANGE = 9


def sample_pictures():
    return sorted(p for p in SAMPLES.iterdir() if p.suffix in (".jpg", ".bmp", ".gif"))


class ControlFromPython(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = QApplication.instance() or QApplication([])
        cls.folder = tempfile.TemporaryDirectory()
        cls.pictures = []
        for picture in sample_pictures():
            shutil.copy(picture, cls.folder.name)
            cls.pictures.append(os.path.join(cls.folder.name, picture.name))
        assert len(cls.pictures) > PICTURES_PER_PAGE, "the samples fill two pages"

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def setUp(self):
        # The control inside a PyQt6 layout, as a host window holds it.
        self.window = QWidget()
        self.thumbs = vuekit07.ctlThumbViewA(self.window)
        QVBoxLayout(self.window).addWidget(self.thumbs)
        self.thumbs.InitProperties()
        self.thumbs.setSounds(False)
        self.window.show()
        self.pages = []
        self.thumbs.OnPageSelectionDone.connect(self.pages.append)
        self.focused = []
        self.thumbs.OnThumbNailGotGocusDone.connect(self.focused.append)

    def tearDown(self):
        self.window.close()
        self.window.deleteLater()
        QApplication.sendPostedEvents()

    def test_a_folder_is_shown_with_its_change_signals(self):
        changed = []
        self.thumbs.pathChanged.connect(lambda: changed.append("Path"))
        self.thumbs.pagesChanged.connect(lambda: changed.append("Pages"))
        self.thumbs.setPath(self.folder.name)
        self.assertEqual(self.thumbs.Path(), self.folder.name)
        self.assertEqual(self.thumbs.Count(), len(self.pictures))
        self.assertEqual(self.thumbs.Pages(), 2)
        self.assertEqual(changed, ["Path", "Pages"])
        self.assertEqual(self.pages, [1])
        self.assertEqual(self.thumbs.GetFileFromPicArray(1), self.pictures[0])
        self.assertIsNone(self.thumbs.GetFileFromPicArray(0))

    def test_a_handler_turns_the_page_and_a_cell_takes_the_focus(self):
        self.thumbs.setPath(self.folder.name)
        # The file the fifth cell of page 2 reports when it takes the focus, and the focus moved
        # back to another cell of page 1.
        self.thumbs.GoToThumbNail(1, 3)
        self.assertEqual(self.thumbs.GoToThumbNail(2, 5), 2)
        fifth_cell_of_page_two = self.focused[-1]
        self.assertNotEqual(fifth_cell_of_page_two, self.thumbs.GetFileFromPicArray(5))
        self.assertEqual(self.thumbs.GoToThumbNail(1, 3), 1)
        self.assertNotEqual(self.focused[-1], fifth_cell_of_page_two)
        seen = []

        def second_page_instead(arguments):
            seen.append((type(arguments), arguments.names(), arguments.lPageNumber))
            arguments.lPageNumber = 2

        self.assertIsInstance(self.thumbs.referenceEvents(), vuekit07.ReferenceEvents)
        self.assertIs(self.thumbs.referenceEvents(), self.thumbs.referenceEvents())
        self.thumbs.referenceEvents().OnPageSelection.connect(second_page_instead)
        shown = self.thumbs.GoToThumbNail(1, 5)
        self.assertEqual(seen, [(vuekit07.EventArguments, ["lPageNumber"], 1)])
        self.assertEqual(shown, 2)
        self.assertEqual(self.pages[-1], 2)
        self.assertEqual(self.focused[-1], fifth_cell_of_page_two)

    def test_a_handler_changes_the_file_a_scan_catalogues(self):
        renamed = []

        def every_file_is_the_first(arguments):
            renamed.append(arguments.PictureFile)
            arguments.PictureFile = self.pictures[0]

        self.thumbs.referenceEvents().WhileProcessing.connect(every_file_is_the_first)
        self.thumbs.setPath(self.folder.name)
        self.assertEqual(renamed, self.pictures)
        self.assertEqual(self.thumbs.GetFileFromPicArray(len(self.pictures)), self.pictures[0])

    def test_event_arguments_refuse_names_and_values_they_do_not_have(self):
        self.thumbs.setPath(self.folder.name)
        refused = []

        def misuse(arguments):
            # An exception leaving a slot would end the process: each is caught here.
            for attempt in (lambda: arguments.lPage, lambda: setattr(arguments, "lPage", 2),
                            lambda: setattr(arguments, "lPageNumber", "two")):
                try:
                    attempt()
                except (AttributeError, TypeError) as error:
                    refused.append(type(error))
            refused.append(arguments.setValue("lPageNumber", "two"))

        self.thumbs.referenceEvents().OnPageSelection.connect(misuse)
        self.assertEqual(self.thumbs.GoToThumbNail(2, 1), 2)
        self.assertEqual(refused, [AttributeError, AttributeError, TypeError, False])

    # Calls that fail: one the bindings call themselves, one written out in the bindings' own code.
    FAILING_CALLS = (
        ("Path", lambda thumbs: thumbs.setPath(MISSING_FOLDER), PATH_NOT_FOUND),
        ("GetFileFromPicArray", lambda thumbs: thumbs.GetFileFromPicArray(1000), SUBSCRIPT_OUT_OF_RANGE),
    )

    def test_an_error_is_a_python_exception_with_number_and_description(self):
        errors = []
        self.thumbs.errorOccurred.connect(lambda *error: errors.append(error))
        for source, call, number in self.FAILING_CALLS:
            with self.subTest(source), self.assertRaises(vuekit07.AutomationError) as caught:
                call(self.thumbs)
            self.assertEqual(caught.exception.number, number)
            self.assertEqual(caught.exception.args, (number, caught.exception.description))
            self.assertTrue(caught.exception.description)
            self.assertEqual(errors[-1], (number, caught.exception.description, source))
        self.assertEqual(len(errors), len(self.FAILING_CALLS))

    def test_in_quiet_mode_an_error_comes_only_through_errorOccurred(self):
        errors = []
        self.thumbs.errorOccurred.connect(lambda *error: errors.append(error))
        self.thumbs.setErrorsBySignalOnly(True)
        for source, call, number in self.FAILING_CALLS:
            with self.subTest(source):
                call(self.thumbs)
                self.assertEqual((errors[-1][0], errors[-1][2]), (number, source))
        self.assertEqual(len(errors), len(self.FAILING_CALLS))
        self.assertEqual(self.thumbs.Path(), MISSING_FOLDER)


class MinimalExample(unittest.TestCase):
    """The Python example of the README and the host guide, the same in both, run as a program with
    its event loop replaced by printing its status line."""

    @staticmethod
    def example(document):
        blocks = re.findall(r"```python\n(.*?)```", (ROOT / document).read_text(), re.S)
        assert len(blocks) == 1, f"{document} holds one Python example"
        return blocks[0]

    def run_example(self, folder):
        code = self.example("README.md")
        self.assertIn("app.exec()", code)
        code = code.replace("app.exec()", "print(status.text())")
        result = subprocess.run([sys.executable, "-c", code, folder], capture_output=True, text=True,
                                timeout=120, check=True)
        return result.stdout.strip()

    def test_the_readme_and_the_host_guide_show_the_same_example(self):
        self.assertEqual(self.example("README.md"), self.example("docs/host-guide.md"))

    def test_the_example_shows_a_folder_and_reports_a_missing_one(self):
        with tempfile.TemporaryDirectory() as folder:
            for picture in sample_pictures()[:3]:
                shutil.copy(picture, folder)
            self.assertEqual(self.run_example(folder), "3 pictures, page 1 of 1")
        self.assertRegex(self.run_example(MISSING_FOLDER), r"^Error 76: .+")


class ExampleHost(unittest.TestCase):
    """examples/python/host.py drawn offscreen, as scripts/check-package.sh runs the C++ host."""

    def run_host(self, folder, picture):
        result = subprocess.run([sys.executable, str(ROOT / "examples" / "python" / "host.py"), folder,
                                 "--screenshot", picture], capture_output=True, text=True, timeout=120, check=True)
        return result.stdout.splitlines()[0]

    def test_the_host_shows_a_folder_and_reports_a_missing_one(self):
        with tempfile.TemporaryDirectory() as folder:
            picture = os.path.join(folder, "host.png")
            self.assertEqual(self.run_host(str(SAMPLES), picture),
                             f"status: {len(sample_pictures())} pictures, page 1 of 2")
            self.assertGreater(os.path.getsize(picture), 0)
            self.assertRegex(self.run_host(MISSING_FOLDER, picture), r"^status: Error 76: .+")


if __name__ == "__main__":
    unittest.main()
