"""Writes small decks into a temporary folder and reads them with the real module."""

import pathlib
import tempfile
import unittest
from unittest import mock

import QxReadBdf
import qx_deck


def small(*fields):
    return "".join(f"{field:<8}" for field in fields) + "\n"


def large(head, *fields, mark=""):
    return f"{head:<8}" + "".join(f"{field:>16}" for field in fields).ljust(64) + mark + "\n"


class DeckCase(unittest.TestCase):
    # Cases of single cards name what their decks lack; those of references take them whole.
    checks_references = True

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode("latin-1"))
        return path

    def read_path(self, path):
        self.reader = QxReadBdf.QxReadBdf(str(path), "msc")
        finish = qx_deck.finish
        checks = self.checks_references
        with mock.patch.object(qx_deck, "finish", lambda *given: finish(*given, checks)):
            self.result = self.reader.Read_bdf_file()
        return self.reader.Get_bdf_states_for_c()

    def read(self, text):
        return self.read_path(self.write("wing.bdf", text))

    def raw_fields(self, text):
        """The raw fields of every card, by card name and then in deck order."""
        groups = self.read(text)["bulk cards"].values()
        lists = {name: cards for group in groups for name, cards in group.items()}
        cards = [card for name in sorted(lists) for card in lists[name]]
        for card in cards:
            # The translator reads the fields from the card's buffer, each followed by a blank.
            packed = bytes(memoryview(card)).decode("ascii")
            self.assertEqual(packed.split(" ")[:-1], card.raw_fields()[1:])
        return [card.raw_fields() for card in cards]

    def assert_cards(self, cases):
        """Each case is a deck and its cards, written with commas and without trailing blanks."""
        for text, *expected in cases:
            with self.subTest(deck=text):
                cards = [",".join(fields).rstrip(",") for fields in self.raw_fields(text)]
                self.assertEqual(cards, expected)

    def assert_errors(self, cases):
        for text, message in cases:
            with self.subTest(deck=text[:200]):
                with self.assertRaises(QxReadBdf.DeckError) as caught:
                    self.read(text)
                self.assertEqual(str(caught.exception), message)
