"""The spellings of bulk data, and the messages for text that is none of them."""

import gc
import os
import subprocess
import sys
import unittest

from deck_case import DeckCase, large, small


class SyntaxTest(DeckCase):
    checks_references = False

    def test_every_spelling_of_a_line_gives_the_same_card(self):
        line = small("GRID", 7, "", "1.", "2.", "3.", 4)
        spellings = [
            line,
            line.lower().replace("\n", "\r\n"),
            "$ old line ends\r" + line.replace("\n", "\r"),
            "\xef\xbb\xbf" + line + "\x1a",
            line.rstrip() + " $ Fl\xfcgel, links\n# note\n// note\n",
            line.rstrip().ljust(72) + "+STRAY  text, past column 80",
            "  " + line[:6] + line[8:],
            "GRID\t7\t\t1.\t2.\t3.\t4",
            "          GRID , 7,, 1., 2.,\t3., 4,,,,,,",
            "GRID,7,,1,2,+3,4.",
            large("GRID*", 7, "", "1.", "2.", mark="*A") + large("*A", "3.", 4),
            large("GRID   *", 7, "", "1.", "2.") + "*,3.,4",
            "GRID*,7,,1.,2.,*A\n*A,3.,4",
        ]
        self.assert_cards((text, "GRID,7,0,1.,2.,3.,4") for text in spellings)

    def test_every_kind_of_continuation_gives_the_same_card(self):
        first = ("CHEXA", 1, 2, 11, 12, 13, 14, 15, 16)
        free = ",".join(map(str, first))
        spellings = [
            small(*first, "+A") + "$ comment\n\n   \n" + small("+A", 17, 18),
            small(*first) + small("+", 17, 18) + "+\n",
            small(*first) + small("", 17, 18),
            small(*first, "A1") + small("A1", 17, 18),
            small(*first, "+A") + small("+OTHER", 17, 18),
            small(*first) + large("*", 17, 18),
            free + "\n,17,18",
            free + ",+1\n+1,17,18",
            free + ",1\n+1,17,18",
            free + ",+A,\n" + small("+A", 17, 18),
            free + ",\n17,18",
            free + ",17,18",
            free + ",+,+,17,18",
            "CHEXA,1,2,11,12,\n13,14,15,16,17,\n18",
        ]
        self.assert_cards((text, "CHEXA,1,2,11,12,13,14,15,16,17,18") for text in spellings)

    def test_lines_keep_their_eight_fields(self):
        self.assert_cards([
            ("PBAR,1,2,3.\n+\n,.5,.6", "PBAR,1,2,3.,,,,,,,,,,,,,,.5,.6"),
            ("PBAR,1,2,3.,+1\n+1,.1", "PBAR,1,2,3.,,,,,,.1"),
            (large("PBAR*", 1, 2, "3.") + small("+", ".1"), "PBAR,1,2,3.,,,,,,.1"),
            (large("PBAR*", 1, 2, "3.") + "*\n" + large("*", ".1"), "PBAR,1,2,3.,,,,,,.1"),
            ("SPC1,1,3,1,2,3,4,5,6,7", "SPC1,1,3,1,2,3,4,5,6,7"),
            ("FREQ,1,1.,2.,3.,4.,5.,6.,7.,+8.", "FREQ,1,1.,2.,3.,4.,5.,6.,7.,8."),
        ])

    def test_a_named_continuation_finds_its_card_anywhere(self):
        def spc(sid, mark):
            return small("SPC1", sid, 1, 5, "", "", "", "", "", mark)

        deck = small("+B", 20) + spc(1, "+A") + spc(2, "+B") + small("+A", 10) + small("", 11)
        self.assert_cards([(deck, "SPC1,1,1,5,10,11", "SPC1,2,1,5,20")])

    def test_numbers_come_in_c_notation_with_all_their_digits(self):
        digits = "1.23456789012345678901234567890"
        self.assert_cards([
            (f"FREQ,1,1.-5,1.5d+3,70E6,-.5+2,1-3,{digits},1.-999",
             f"FREQ,1,1.E-5,1.5E+3,70.E6,-.5E+2,1.E-3,{digits},0."),
            (small("SPC1", "+01", "012456", "7."), "SPC1,1,12456,7"),
            ("PARAM,WTMASS,2.59-3\nPARAM POST -1\nPARAM   K6ROT,1.+2\nPARAM,COUPMASS,YES",
             "PARAM,WTMASS,2.59E-3", "PARAM,POST,-1", "PARAM,K6ROT,1.E+2", "PARAM,COUPMASS,1"),
        ])

    def test_unknown_cards_may_hold_anything(self):
        deck = "DEQATN  1       F(A,B)=A*\n        MAX(A,B);\n        =1.2.3\nBARE\nNOTE,\xe4\nSPOINT,1"
        cards = self.raw_fields(deck)
        self.assertEqual([card[0] for card in cards], ["BARE", "DEQATN", "NOTE", "SPOINT"])
        self.assertEqual([card[1] for card in cards], ["", "1", "?", "1"])

    def test_card_objects_are_light_and_outlive_their_reader(self):
        groups = self.read("GRID,5\nGRID,6\nOTHER,99999999999")["bulk cards"]
        first, second = groups["nodes"]["GRID"]
        self.assertEqual(groups["untranslated"]["OTHER"][0].raw_id, 2**31 - 1)
        del groups, self.reader
        self.assertEqual((first.type, first.raw_id, second.raw_fields()[1]), ("GRID", 5, "6"))
        self.assertIs(first.type, second.type)
        self.assertFalse(gc.is_tracked(first))

    @unittest.skipIf("asan" in os.environ.get("LD_PRELOAD", ""),
                     "the sanitizers take memory of their own")
    def test_blank_fields_cost_little_more_than_their_bytes(self):
        def peak(text):
            path = self.write("wide.bdf", text)
            # A deck may be refused, once its blanks have been read.
            code = (f"import QxReadBdf, qx_deck\ntry:\n"
                    f"    QxReadBdf.QxReadBdf({str(path)!r}, 'msc').Read_bdf_file()\n"
                    f"except qx_deck.DeckError:\n    pass")
            _, status, usage = os.wait4(subprocess.Popen([sys.executable, "-c", code]).pid, 0)
            self.assertEqual(status, 0)
            return usage.ru_maxrss * 1024

        bare = peak("GRID,1\n")
        for text in ["GRID,1\n" + "+\n" * 2_000_000, "SPC1,1,123,1\n" + "+\n" * 2_000_000 + ",5\n",
                     "GRID,1" + "," * 8_000_000, "SPC1,1,123,1" + "," * 8_000_000 + "5",
                     "CQUAD4,1,1,1,2,3,4\n" + "+\n" * 2_000_000 + ",7.\n",
                     "PCOMP,1\n" + "+\n" * 2_000_000 + ",1,.1\n",
                     "CQUAD4,1,1,1,2,3,4" + "," * 8_000_000 + "7.",
                     "PCOMP,1" + "," * 8_000_000 + "1,.1",
                     *(card + "\n" + "+\n" * 2_000_000 + ",,1.\n" for card in
                       ["MPC,1,1,1,1.", "TABLED1,1", "MAT4,1,1.", "TSTEPNL,1,10,.1", "PBEAM,1,1,1.",
                        "PBEAML,1,1,,BAR"])]:
            with self.subTest(deck=text[:20]):
                self.assertLess(peak(text) - bare, 25 * len(text))

    def test_bad_text_is_refused_with_its_place(self):
        ring = small("+A", *[1] * 8, "+B") + small("GRID", 1) + small("+B", *[1] * 8, "+A")
        self.assert_errors((text, "wing.bdf:" + message) for text, message in [
            ("$\n\nGRID,17,,1.2.3", '3: GRID 17: field 4 "1.2.3" is not a number'),
            ("GRID*,17\n*,NAN", '2: GRID 17: field 6 "NAN" is not a number'),
            ("MAT1,1,1.\n,,1.E", '2: MAT1 1: field 3 "1.E" is not a number'),
            ("GRID,1,,1.+999", '1: GRID 1: field 4 "1.+999" is out of range'),
            ("CROD,1,1,2147483648", '1: CROD 1: field 4 "2147483648" is out of range'),
            ("CROD,1,1.5", '1: CROD 1: field 3 "1.5" is not an integer'),
            ("PARAM,G,HIGH", '1: PARAM G: field 3 "HIGH" is not a number'),
            ("GRID,,,1.", "1: GRID: field 2 is blank, but ID is needed"),
            ("GRID\t1\t\t1.23456789\t2.",
             '1: GRID 1: field 5 "89" is the end of a value that is too long for the field before it'),
            ("GRID   1                1.", "1: GRID: the fields are neither in their columns nor "
                                           "separated by commas"),
            ("GRID,1\nGRID,*1,==", '2: GRID *1: field 2 "*1" asks for replication, which is not supported'),
            ("FORCE,1,1,,1.,1.\n=,=,*1,==", '2: replication ("=") is not supported'),
            ("SPOINT  1\n        FORCE   1", "2: FORCE: the name must stand within the first eight columns"),
            ("     SPC1    1", "1: SPC1: the name must stand within the first eight columns"),
            ("GRID,1,,1.,2.,+3X", '1: GRID 1: field 6 "+3X" is not a number'),
            # A value that runs past its columns, or has a blank within it, is not squeezed.
            ("GRID           5       012345.678     .5      0.",
             '1: GRID 5: field 5 "8     .5" holds blanks within its value'),
            ("GRID,5,,1 000.,2.", '1: GRID 5: field 4 "1 000." holds blanks within its value'),
            (large("GRID*", 5, "", "1 000.", "2.", mark="*A") + large("*A", "3."),
             '1: GRID 5: field 4 "1 000." holds blanks within its value'),
            ("GRID\t5\t\t1.\t2 .5\t3.", '1: GRID 5: field 5 "2 .5" holds blanks within its value'),
            (small("SPC1", 1, "12 456", 7), '1: SPC1 1: field 3 "12 456" holds blanks within its value'),
            ("+A,1,2", "1: continuation line without a card"),
            (ring, "1: continuation line without a card"),
            ("GRID,1\n12345   1", '2: "12345" is not the name of a card'),
        ])
