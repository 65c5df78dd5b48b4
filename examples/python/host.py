#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A host window around the thumbnail browser control, the Python twin of examples/host: a folder
chooser above the control and a status line below it that follows the control's events.

    PYTHONPATH=build/python/site /usr/bin/python3 examples/python/host.py [folder] [--screenshot out.png]

With --screenshot the window is drawn offscreen into a PNG file, its status line is printed, and
the program quits."""

import argparse
import os
import sys

if "--screenshot" in sys.argv and not os.environ.get("QT_QPA_PLATFORM"):
    os.environ["QT_QPA_PLATFORM"] = "offscreen"  # drawing into a file needs no display

from PyQt6.QtCore import QElapsedTimer, QEventLoop, QTimer
from PyQt6.QtWidgets import (QApplication, QFileDialog, QHBoxLayout, QLabel, QLineEdit, QPushButton,
                             QVBoxLayout, QWidget)

import vuekit07

SETTLE_STEP_MS = 100
SETTLE_STEPS = 3
SETTLE_LIMIT_MS = 5000


class HostWindow(QWidget):
    def __init__(self):
        super().__init__()
        self.setWindowTitle("Pictures")
        self.page = 0
        self.selected = ""
        self.clicked = ""

        self.folder = QLineEdit(self)
        self.folder.setPlaceholderText("Folder of pictures")
        self.choose = QPushButton("&Choose...", self)
        chooser = QHBoxLayout()
        chooser.addWidget(self.folder, 1)
        chooser.addWidget(self.choose)

        self.thumbs = vuekit07.ctlThumbViewA(self)
        # The settings a host would keep for the control: the Files tab beside the thumbnails, and
        # no sounds.
        self.thumbs.InitProperties()
        self.thumbs.setTabFiles(True)
        self.thumbs.setSounds(False)
        # The control is drawn for its design size; the window keeps it at least that large.
        self.thumbs.setMinimumSize(self.thumbs.size())

        self.status = QLabel("Choose a folder.", self)

        layout = QVBoxLayout(self)
        layout.addLayout(chooser)
        layout.addWidget(self.thumbs, 1)
        layout.addWidget(self.status)

        self.choose.clicked.connect(self.choose_folder)
        self.folder.returnPressed.connect(lambda: self.show_folder(self.folder.text()))

        # Events without arguments and the events' value-typed twins connect as any signal; the
        # by-reference events, whose slots may change their arguments, come from referenceEvents().
        self.thumbs.BeforProcessing.connect(lambda: self.choose.setEnabled(False))
        self.thumbs.AfterProcessing.connect(lambda: self.choose.setEnabled(True))
        self.thumbs.OnPageSelectionDone.connect(self.page_shown)
        self.thumbs.OnThumbNailGotGocusDone.connect(self.file_focused)
        self.thumbs.OnThumbNailClick.connect(self.file_clicked)

    def show_folder(self, folder):
        """Shows the folder's pictures; a folder the control cannot read is reported in the label."""
        self.folder.setText(folder)
        self.selected = self.clicked = ""
        try:
            self.thumbs.setPath(folder)
        except vuekit07.AutomationError as error:
            self.status.setText(f"Error {error.number}: {error.description}")
            self.choose.setEnabled(True)

    def choose_folder(self):
        folder = QFileDialog.getExistingDirectory(self, "Folder of pictures", self.folder.text())
        if folder:
            self.show_folder(folder)

    def page_shown(self, page):
        self.page = page
        self.update_status()

    def file_focused(self, path):
        self.selected = os.path.basename(path)
        self.clicked = ""
        self.update_status()

    def file_clicked(self):
        self.clicked = self.selected
        self.update_status()

    def update_status(self):
        text = f"{self.thumbs.Count()} pictures, page {self.page} of {self.thumbs.Pages()}"
        if self.clicked:
            text += ", clicked " + self.clicked
        elif self.selected:
            text += ", selected " + self.selected
        self.status.setText(text)


def settled_picture(window):
    """Thumbnails are decoded on worker threads and painted as they arrive: runs the event loop
    until the window has looked the same for a few tenths of a second, five seconds at most."""
    last = window.grab().toImage()
    waited = QElapsedTimer()
    waited.start()
    unchanged = 0
    while unchanged < SETTLE_STEPS and waited.elapsed() < SETTLE_LIMIT_MS:
        loop = QEventLoop()
        QTimer.singleShot(SETTLE_STEP_MS, loop.quit)
        loop.exec()
        now = window.grab().toImage()
        unchanged = unchanged + 1 if now == last else 0
        last = now
    return last


def main():
    parser = argparse.ArgumentParser(description="A host window around the thumbnail browser control")
    parser.add_argument("folder", nargs="?", help="Folder of pictures to show.")
    parser.add_argument("--screenshot", metavar="file.png", help="Draw the window offscreen into a PNG file and quit.")
    arguments = parser.parse_args()

    app = QApplication(sys.argv[:1])
    window = HostWindow()
    window.show()
    # Named once shown: the control makes its thumbnail cells when it is first shown.
    if arguments.folder:
        window.show_folder(os.path.abspath(arguments.folder))

    if arguments.screenshot:
        saved = settled_picture(window).save(arguments.screenshot, "PNG")
        print(f"status: {window.status.text()}")
        print(("wrote " if saved else "could not write ") + arguments.screenshot, file=sys.stdout if saved else sys.stderr)
        return 0 if saved else 1
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
