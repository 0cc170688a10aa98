"""Sections, INCLUDE, and files that are no decks."""

import os

import QxReadBdf
from deck_case import DeckCase


class FilesTest(DeckCase):
    def test_a_deck_without_cend_is_bulk_data_only(self):
        for text in ["SPOINT,1", "begin  bulk\nSPOINT,1\nENDDATA 5e1f\n\0 SPOINT,2\nINCLUDE 'no'"]:
            states = self.read(text)
            self.assertEqual((self.result, states["control case"]), (1, {"SUBCASE": {}}))
            self.assertTrue(self.reader.Is_empty(states))
            self.assert_cards([(text, "SPOINT,1")])
        self.assertFalse(self.reader.Is_empty(self.read("BEGINBULK\nENDDATA")))

    def test_text_that_has_no_effect_where_it_stands_is_reported(self):
        self.write("mesh.inc", "SPOINT,1\nENDDATA")
        self.assert_cards([
            ("SOL 101\n  LOAD = 2\nPARAM,G,.1\nBEGIN BULK", "LOAD =,2", "PARAM,G,.1", "SOL,101"),
            ("INCLUDE 'mesh.inc'\nSPOINT,2", "SPOINT,1", "TEXT AFTER ENDDATA,2"),
            ("INCLUDE 'mesh.inc'\nENDDATA", "SPOINT,1"),
        ])

    def test_includes_nest_in_every_section(self):
        self.write("sol.inc", "SOL 103\nCEND")
        self.write("case.inc", "LOAD = 7")
        self.write("Part $1/a.inc", "include b.inc $ beside a.inc\nINCLUDE 'Part $1\\c.inc'")
        self.write("Part $1/b.inc", "SPOINT,1")
        self.write("Part $1/c.inc", "SPOINT,2\nSLOAD,7,1,1.")
        deck = ("INCLUDE 'sol.inc'\nSUBCASE 1\n INCLUDE \"case.inc\"\nSUBCASE 2\n INCLUDE 'case.inc'\n"
                "BEGIN BULK\nINCLUDE 'Part $1/\n    a.inc'\nSPOINT,3")
        self.assert_cards([(deck, "SLOAD,7,1,1.", "SPOINT,1", "SPOINT,2", "SPOINT,3")])
        states = self.read(deck)
        self.assertEqual(states["SOL"], "103")
        self.assertEqual([case[1].value for case in states["control case"]["SUBCASE"].values()], ["7", "7"])

    def test_the_places_an_include_looked_before_its_file_are_named_once(self):
        self.write("common.inc", "SPOINT,1")
        self.write("parts/a.inc", "INCLUDE 'common.inc'\nINCLUDE 'common.inc'\nINCLUDE 'parts\\b.inc'")
        self.write("parts/b.inc", "SPOINT,2")
        states = self.read("INCLUDE 'parts/a.inc'")
        parts = self.folder / "parts"
        self.assertEqual(states["searched"], [str(parts / "common.inc"), str(parts / "parts\\b.inc"),
                                              str(parts / "parts/b.inc"), str(self.folder / "parts\\b.inc")])

    def test_paths_may_hold_any_bytes(self):
        self.write(os.fsdecode(b"\xe4 '/\xfc.inc"), "GRID,X")
        path = self.write(os.fsdecode(b"\xe4 '/wing.bdf"), "INCLUDE '\xfc.inc'")
        with self.assertRaisesRegex(QxReadBdf.DeckError, "^\ufffd.inc:1: GRID X"):
            self.read_path(path)

    def test_bad_files_are_refused(self):
        self.write("parts/bad.inc", "$\nGRID,1,A")
        self.write("loop.inc", "INCLUDE './wing.bdf'")
        os.mkfifo(self.folder / "pipe")
        self.assert_errors([
            ("$ nothing\n\n", "wing.bdf: the deck is empty"),
            ("\x7fELF\0\0\1", "wing.bdf:1: the file is binary, not the text of a deck"),
            ("SOL 101\nCEND\nGRID,1\nENDDATA", "wing.bdf:2: CEND is not followed by BEGIN BULK"),
            ("BEGIN BULK\nBEGIN SUPER=1",
             'wing.bdf:2: "BEGIN SUPER=1": bulk data in several partitions is not supported'),
            ("INCLUDE 'parts/bad.inc'", 'parts/bad.inc:2: GRID 1: field 3 "A" is not a number'),
            ("INCLUDE 'none.inc'", 'wing.bdf:1: INCLUDE "none.inc" does not exist'),
            ("INCLUDE 'loop.inc'", 'loop.inc:1: INCLUDE "./wing.bdf" includes itself'),
            ("INCLUDE 'pipe'", 'wing.bdf:1: INCLUDE "pipe" is not a regular file'),
            ("INCLUDE '/dev/zero'", 'wing.bdf:1: INCLUDE "/dev/zero" is not a regular file'),
            ("INCLUDE 'a\nGRID,1", "wing.bdf:1: INCLUDE: the file name has no closing quote"),
            (f"INCLUDE '{'a' * 10_000_000}'", f'wing.bdf:1: INCLUDE "{"a" * 40}..." cannot be read'),
        ])
        with self.assertRaisesRegex(QxReadBdf.DeckError, "^parts: the deck is a directory$"):
            self.read_path(self.folder / "parts")

    def test_a_message_gives_the_line_in_its_file(self):
        # Line ends of every kind, comments and blank lines count as lines, far into a file. Two
        # CRs end two lines, one of them empty.
        lines = [f"GRID,{i}" for i in range(1, 50)] + ["# note", "", "$ note"] * 30 + ["GRID,7,A"]
        text = ("\r\n".join(lines[:60]) + "\r\r\n" + "\r".join(lines[60:100]) + "\n" +
                "\n".join(lines[100:]))
        self.write("parts/far.inc", "\n" * 69 + "GRID,8,B\n")
        self.assert_errors([
            (text, f'wing.bdf:{len(lines)}: GRID 7: field 3 "A" is not a number'),
            ("\n" * 98 + "INCLUDE 'parts/far.inc'\n",
             'parts/far.inc:70: GRID 8: field 3 "B" is not a number'),
        ])

    def test_includes_that_double_at_every_level_end(self):
        for level in range(60):
            self.write(f"{level}.inc", f"INCLUDE '{level + 1}.inc'\n" * 2)
        self.write("60.inc", "SPOINT,1")
        with self.assertRaisesRegex(QxReadBdf.DeckError, "is included too many times"):
            self.read("INCLUDE '0.inc'")
