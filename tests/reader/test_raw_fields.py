"""Cards reach the importers completed, in the importers' order, and with nothing left out."""

import gc

from deck_case import DeckCase, small


class RawFieldsTest(DeckCase):
    checks_references = False

    def test_a_bare_card_has_its_group_and_the_length_its_importer_asks(self):
        expected = {
            "tables": "TABLES1:10 TABLEH1:10 TABLEST:10",
            "tables_d": "TABLED1:10 TABLED2:10",
            "tables_m": "TABLEM1:10 TABLEM2:10",
            "tables_sdamping": "TABDMP1:10",
            "coords": "CORD2R:12 CORD2C:12 CORD2S:12",
            "materials": "MAT1:12 MAT8:20",
            "thermal_materials": "MAT4:12",
            "MATT1": "MATT1:12",
            "MATT4": "MATT4:8",
            "MATS1": "MATS1:9",
            "params": "PARAM:3",
            "methods": "EIGR:8 EIGRL:9 EIGB:8",
            "frequencies": "FREQ:2 FREQ1:5 FREQ2:5 FREQ3:7 FREQ4:6",
            "nlparms": "NLPARM:24",
            "tsteps": "TSTEP:4",
            "tstepnls": "TSTEPNL:24",
            "nodes": "GRID:7",
            "spoints": "SPOINT:2",
            "elements": "CTRIA3:12 CTRIAR:12 CTRIA6:15 CQUAD4:15 CQUADR:15 CQUAD8:18 CBAR:17 "
                        "CBEAM:19 CROD:5 CTUBE:5 CVISC:5 CELAS1:7 CELAS2:9 CBUSH:14 CGAP:9 "
                        "CWELD:27 CFAST:12 CHBDYE:8 CHBDYG:17",
            "masses": "CONM1:25 CONM2:15",
            "rigid_elements": "RBAR:5 RBAR1:5 RBE2:5",
            "properties": "PSHELL:12 PCOMP:9 PSOLID:8 PAXSYMH:3 PROD:7 PTUBE:7 PBAR:20 PBEAM:33 "
                          "PELAS:5 PVISC:4 PBUSH:36 PGAP:12 PWELD:4 PFAST:13 PMASS:3",
            "spcs": "SPC1:3",
            "loads": "FORCE:8 MOMENT:8 GRAV:7 ACCEL1:9 RFORCE:12 PLOAD1:9 PLOAD4:13 QVOL:4 "
                     "QBDY1:3 PLOAD2:2",
            "dload_entries": "TLOAD1:8 RLOAD1:8 RLOAD2:8",
            "tempds": "TEMPD:3",
            "bcs": "CONV:13 RADM:4 RADBC:4",
            "convection_properties": "PCONV:6",
        }
        # Beside a bare card, what it has to name.
        beside = {
            "MATT1": "MAT1,1", "MATT4": "MAT4,1", "MATS1": "MAT1,1",
            "CBAR": "PBAR,1,9", "CBEAM": "PBEAM,1,9", "CROD": "PROD,1,9", "CTUBE": "PTUBE,1,9,1.",
            "CVISC": "PVISC,1", "CELAS1": "PELAS,1", "CBUSH": "PBUSH,1", "CGAP": "PGAP,1",
            "CWELD": "PWELD,1,9", "CFAST": "PFAST,1", "CHBDYE": "CONM2,2,9",
            "TLOAD1": "DAREA,9", "RLOAD1": "DAREA,9", "RLOAD2": "DAREA,9",
            "CONV": "CHBDYG,1\nPCONV,1", "RADBC": "SPOINT,1", "PLOAD1": "CBAR,2,3,9,9\nPBAR,3,9",
            "PLOAD4": "CQUAD4,2,3,9,9,9,9\nPSHELL,3",
        }
        # Its fields that must name something.
        given = {"CBAR": ",,9,9", "CBEAM": ",,9,9", "CROD": ",,9,9", "CTUBE": ",,9,9",
                 "CVISC": ",,9,9", "CBUSH": ",,9", "CGAP": ",,9,9", "CONM1": ",9", "CONM2": ",9",
                 "RBAR": ",9,9", "RBAR1": ",9,9", "RBE2": ",9", "CHBDYE": ",2", "PLOAD1": ",2",
                 "PLOAD4": ",2", "FORCE": ",9", "MOMENT": ",9", "TLOAD1": ",9", "RLOAD1": ",9",
                 "RLOAD2": ",9", "CONV": ",1,,,9"}
        given.update({name: ",,9,9,9" for name in ("CTRIA3", "CTRIAR", "CTRIA6")})
        given.update({name: ",,9,9,9,9" for name in ("CQUAD4", "CQUADR", "CQUAD8")})
        given.update({name: ",9" for name in ("PSOLID", "PAXSYMH", "PROD", "PTUBE", "PBAR",
                                               "PBEAM", "PWELD")})
        for group, cards in expected.items():
            for name, length in (card.split(":") for card in cards.split()):
                with self.subTest(card=name):
                    others = f"GRID,9\nMAT1,9\n{beside.get(name, '')}\n"
                    deck = others + f"{name},1{given.get(name, '')}"
                    card = self.read(deck)["bulk cards"][group][name][-1]
                    self.assertGreaterEqual(len(card.raw_fields()), int(length))

    def test_counts_that_carry_meaning_are_exact(self):
        for text, length in [
            ("CTETRA,1,1,1,2,3,4,0,0\n,0,0,0,0", 7),
            ("CTETRA,1,1,1,2,3,4,5", 13),
            ("CPYRAM,1,1,1,2,3,4,5\n+", 8),
            ("CPENTA,1,1,1,2,3,4,5,6\n,,8", 18),
            ("CHEXA,1,1,1,2,3,4,5,6\n,7,8", 11),
            ("PCOMP,1\n,1,.1\n,,,45.\n+", 17),
            ("PELAS,1,5.,,,2", 9),
            ("PBARL,1,1,,I\n,1.,2.,3.,4.,5.,6.,,0.", 16),
            ("PBEAM,1,1,1.\n,YES,1.\n+\n,NO,.5", 57),
        ]:
            with self.subTest(deck=text):
                self.assertEqual(len(self.raw_fields(text)[0]), length)

    def test_blanks_get_the_formats_defaults(self):
        self.assert_cards([
            ("CQUAD4,7,,1,2,3,4", "CQUAD4,7,7,1,2,3,4"),
            ("PSHELL,1,2,.1\n,,,9", "PSHELL,1,2,.1,,1.,,.833333,,,,9"),
            ("PTUBE,1,2,3.", "PTUBE,1,2,3.,1.5"),
            ("PGAP,1,,,1.+14,,,.25", "PGAP,1,,,1.E+14,1.,2.5E+13,.25,.25,,100.,.001"),
            ("MAT1,1,250.,100.\nMAT1,2,250.", "MAT1,1,250.,100.,0.25", "MAT1,2,250."),
            ("MATS1,1,,PLASTIC", "MATS1,1,,PLASTIC,,1,1"),
            ("GRAV,1,,9.81,,-1.", "GRAV,1,,9.81,0.,-1.,0."),
            ("PLOAD4,1,2,5.,,0.,,THRU,9\n,,,,,LINE", "PLOAD4,1,2,5.,5.,0.,5.,THRU,9,,,,,LINE"),
            ("EIGB,1,INV,0.,9.,2", "EIGB,1,INV,0.,9.,2,6"),
            ("FREQ3,1,20.", "FREQ3,1,20.,20.,LINEAR,10,1."),
            ("NLPARM,1", "NLPARM,1,10,,,,25,,,.01,.01,.01,,,,,.5"),
            ("TSTEP,1,10,.1\n,,20,1.-2", "TSTEP,1,10,.1,,,,,,,20,1.E-2"),
        ])

    def test_preset_cards_fill_blanks_wherever_they_stand(self):
        self.assert_cards([
            ("GRID,1\nGRDSET,,2,,,,3,456\nGRID,2,0,,,,0,1", "GRID,1,2,0.,0.,0.,3,456", "GRID,2,0,0.,0.,0.,0,1"),
            ("BAROR,,9,,,0.,1.,0.,GOO\nCBAR,1,,1,2\nCBAR,2,3,1,2,7\nCBEAM,3,,1,2",
             "CBAR,1,9,1,2,0.,1.,0.,GOO", "CBAR,2,3,1,2,7,,,GOO", "CBEAM,3,3,1,2"),
            ("BEAMOR,,,,,7\nCBEAM,1,,1,2\nCBEAM,2,,1,2,,1.", "CBEAM,1,1,1,2,7", "CBEAM,2,2,1,2,,1."),
        ])

    def test_an_integer_stays_one_where_it_has_a_meaning_of_its_own(self):
        self.assert_cards([
            ("CQUAD4,1,1,1,2,3,4,5,1", "CQUAD4,1,1,1,2,3,4,5,1."),
            ("CBAR,1,1,1,2,5\nCBAR,2,1,1,2,1,0,0\nCBAR,3,1,1,2,5,0.,0.\nCBAR,4,1,1,2,2,1,0",
             "CBAR,1,1,1,2,5", "CBAR,2,1,1,2,1.,0.,0.", "CBAR,3,1,1,2,5", "CBAR,4,1,1,2,2.,1.,0."),
            ("RLOAD2,1,2,3,45.,7E1,8", "RLOAD2,1,2,3,45.,7.E1,8"),
        ])

    def test_a_number_of_the_other_kind_is_read_as_its_one_meaning_and_named(self):
        # A solver that holds to the format refuses each of these, so the user hears of them.
        for text, cards, warnings in [
            ("GRID,5,,1,2.,-3", ["GRID,5,0,1.,2.,-3.,0"],
             ['wing.bdf:1: GRID 5: field 4 "1" is an integer where a real is wanted; it is read as'
              ' 1., as is 1 more field of GRID cards']),
            ("SPC1,1,123456,1.,4\nCQUAD4,7,1,1,1.E1,3,4\n,,1.\nCTRIA3,8,1,1,3,4\n,,2.", None,
             ['wing.bdf:1: SPC1 1: field 4 "1." is a real where an integer is wanted; it is read as 1',
              'wing.bdf:2: CQUAD4 7: field 5 "1.E1" is a real where an integer is wanted; it is read'
              ' as 10, as is 1 more field of CQUAD4 cards',
              'wing.bdf:5: CTRIA3 8: field 3 "2." is a real where an integer is wanted; it is read'
              ' as 2']),
            ("GRID,1,,0.\nGRID*,2,,4\n*,,9", ["GRID,1,0,0.,0.,0.,0", "GRID,2,0,4.,0.,0.,9"],
             ['wing.bdf:2: GRID 2: field 4 "4" is an integer where a real is wanted; it is read as'
              ' 4.']),
            # Where each kind means something of its own, or the field takes a word, nothing is.
            ("CQUAD4,1,1,1,2,3,4,5\nTLOAD1,1,2,,,3\nPARAM,POST,-1\nPARAM,AUTOSPC,YES", None, []),
        ]:
            with self.subTest(deck=text):
                findings = self.read(text)["findings"]
                self.assertEqual([(is_error, message) for is_error, message, _, _ in findings],
                                 [(False, warning) for warning in warnings])
                if cards is not None:
                    self.assertEqual([",".join(card).rstrip(",") for card in self.raw_fields(text)],
                                     cards)

    def test_an_id_and_what_names_a_card_are_above_zero(self):
        cord = "CORD2R,-3,,0.,0.,0.,0.,0.,1.\n,1.,0.,0."
        self.assert_errors((text, f'wing.bdf:{line}: {card}: field {field} "{value}" is not above '
                                  "zero, as an id must be")
                           for text, line, card, field, value in [
            ("GRID,0", 1, "GRID 0", 2, "0"),
            ("GRID,-5,,1.", 1, "GRID -5", 2, "-5"),
            ("CROD,-7,1,1,2", 1, "CROD -7", 2, "-7"),
            ("MAT1,-1.,1.", 1, "MAT1 -1", 2, "-1"),
            (cord, 1, "CORD2R -3", 2, "-3"),
            ("CONM2,-4,1", 1, "CONM2 -4", 2, "-4"),
            ("CBUSH,-5,1,1,2", 1, "CBUSH -5", 2, "-5"),
            ("RBE2,-8,1,123,2", 1, "RBE2 -8", 2, "-8"),
            ("TABLED1,-6\n,0.,1.,ENDT", 1, "TABLED1 -6", 2, "-6"),
            ("TEMPD,1,20.,0,30.", 1, "TEMPD 1", 4, "0"),
            ("CTRIA3,1,0,1,2,3", 1, "CTRIA3 1", 3, "0"),
            ("CQUAD4,1,1,1,2,3,-4", 1, "CQUAD4 1", 7, "-4"),
            ("SPC1,1,123,1,THRU,-2", 1, "SPC1 1", 6, "-2"),
            ("MPC,1,5,1,1.,-6,1,1.", 1, "MPC 1", 6, "-6"),
            ("RBE2,1,1,123,2\n,-3", 2, "RBE2 1", 2, "-3"),
            ("LOAD,1,1.,1.,-2", 1, "LOAD 1", 5, "-2"),
        ])

    def test_a_reference_by_a_blank_zero_or_negative_value_that_means_nothing_is_refused(self):
        self.assert_errors((text, "wing.bdf:" + message) for text, message in [
            ('CQUAD4,11,1,1,2,3', '1: CQUAD4 11: field 7 is blank, but G4 is needed'),
            ('CTRIA3,1,1,1,2', '1: CTRIA3 1: field 6 is blank, but G3 is needed'),
            ('CROD,1,1,1', '1: CROD 1: field 5 is blank, but G2 is needed'),
            ('CBEAM,1,1,1,,0.,0.,1.', '1: CBEAM 1: field 5 is blank, but GB is needed'),
            ('CHEXA,1,1,1,2,3,4\n,7,8', '1: CHEXA 1: field 8 is blank, but G5 is needed'),
            ('CONM2,1', '1: CONM2 1: field 3 is blank, but G is needed'),
            ('CBUSH,1,1', '1: CBUSH 1: field 4 is blank, but GA is needed'),
            ('PSOLID,1', '1: PSOLID 1: field 3 is blank, but MID is needed'),
            ('PROD,1', '1: PROD 1: field 3 is blank, but MID is needed'),
            ('PSHELL,1,-1', '1: PSHELL 1: field 3 "-1" is not above zero, as an id must be'),
            ('PCOMP,1\n,-1,.1', '2: PCOMP 1: field 2 "-1" is not above zero, as an id must be'),
            ('CBUSH,1,1,1,-2', '1: CBUSH 1: field 5 "-2" is below zero, which GB cannot be'),
            ('CELAS1,1,1,-3', '1: CELAS1 1: field 4 "-3" is below zero, which G1 cannot be'),
            ('CELAS2,1,1.,1,1,-3', '1: CELAS2 1: field 6 "-3" is below zero, which G2 cannot be'),
            ('CHEXA,1,1,1,2,3,4,5,6\n,7,8,-5', '2: CHEXA 1: field 4 "-5" is below zero, which G9 cannot be'),
            ('CTETRA,1,1,1,2,3,4,-5', '1: CTETRA 1: field 8 "-5" is below zero, which G5 cannot be'),
            ('CTRIA6,1,1,1,2,3,-5', '1: CTRIA6 1: field 7 "-5" is below zero, which G4 cannot be'),
            ('CQUAD8,1,1,1,2,3,4,-5', '1: CQUAD8 1: field 8 "-5" is below zero, which G5 cannot be'),
            ('CWELD,1,1,,ELEMID\n,-10,2', '2: CWELD 1: field 2 "-10" is not above zero, as an id must be'),
            ('PSOLID,1,1,-5', '1: PSOLID 1: field 4 "-5" is below -1, which CORDM cannot be'),
            ('CQUAD4,1,1,1,2,3,4,-5', '1: CQUAD4 1: field 8 "-5" is below zero, which THETA cannot be'),
            ('CONM2,1,1,-5', '1: CONM2 1: field 4 "-5" is below -1, which CID cannot be'),
            ('CBUSH,1,1,1,2,-2', '1: CBUSH 1: field 6 "-2" is below zero, which G0 cannot be'),
            ('PSHELL,1,1,.1,,,-2', '1: PSHELL 1: field 7 "-2" is not above zero, as an id must be'),
            ('CBUSH,1,1,1,2,,,,\n,,-5', '2: CBUSH 1: field 3 "-5" is below -1, which OCID cannot be'),
            ('PCONV,1,-5', '1: PCONV 1: field 3 "-5" is not above zero, as an id must be'),
            ('PSHELL,1,1,.1,-2', '1: PSHELL 1: field 5 "-2" is below -1, which MID2 cannot be'),
            ('QVOL,1,1.,-5,1', '1: QVOL 1: field 4 "-5" is below zero, which CNTRLND cannot be'),
            ('GRID,1,,0.,0.,0.,-5', '1: GRID 1: field 7 "-5" is below -1, which CD cannot be'),
            ('CBAR,1,1,1,2,-3', '1: CBAR 1: field 6 "-3" is not above zero, as an id must be'),
            ('CGAP,1,1,1,2,1.,0.,0.,-3', '1: CGAP 1: field 9 "-3" is below zero, which CID cannot be'),
            ('MATS1,1,-3,PLASTIC', '1: MATS1 1: field 3 "-3" is below zero, which TID cannot be'),
            ('MATT1,1,-3', '1: MATT1 1: field 3 "-3" is below zero, which E cannot be'),
            ('TLOAD1,1,2,,,-3', '1: TLOAD1 1: field 6 "-3" is below zero, which TID cannot be'),
            ('RLOAD1,1,2,,,-3', '1: RLOAD1 1: field 6 "-3" is below zero, which TC cannot be'),
            ('RLOAD2,1,2,,,-3', '1: RLOAD2 1: field 6 "-3" is below zero, which TB cannot be'),
            ('TLOAD1,1,2,-4,,1', '1: TLOAD1 1: field 4 "-4" is below zero, which DELAY cannot be'),
            ('CONV,1,1,-5,,1', '1: CONV 1: field 4 "-5" is below zero, which FLMND cannot be'),
            ('PFAST,1,1.,-5', '1: PFAST 1: field 4 "-5" is below -1, which MCID cannot be'),
            ('PLOAD4,1,1,1.,,,,THRU,-10', '1: PLOAD4 1: field 9 "-10" is not above zero, as an id must be'),
            ('GRID,1,-5', '1: GRID 1: field 3 "-5" is below zero, which CP cannot be'),
            ('CORD2R,1,-3,0.,0.,0.,0.,0.,1.\n,1.,0.,0.', '1: CORD2R 1: field 3 "-3" is below zero, which RID cannot be'),
            ('FORCE,1,1,-2,1.,1.', '1: FORCE 1: field 4 "-2" is below zero, which CID cannot be'),
            ('MOMENT,1,1,-2,1.,1.', '1: MOMENT 1: field 4 "-2" is below zero, which CID cannot be'),
            ('GRAV,1,-2,1.,1.', '1: GRAV 1: field 3 "-2" is below zero, which CID cannot be'),
            ('PLOAD4,1,1,1.\n,-2', '2: PLOAD4 1: field 2 "-2" is below zero, which CID cannot be'),
            ('TABLEST,1\n,1.,-3,ENDT', '2: TABLEST 1: field 3 "-3" is not above zero, as an id must be'),
            ('CONV,1,1,,,-5', '1: CONV 1: field 6 "-5" is not above zero, as an id must be'),
            ('PCOMP,1\n,0,.1', '2: PCOMP 1: field 2 "0" is not above zero, as an id must be'),
            ('RBE2,1,1,123,2,0,3', '1: RBE2 1: field 6 "0" is not above zero, as an id must be'),
            ("CBEAM,1,1,1,2,0.,0.,1.\n,,,,,,,,\n,-3", '3: CBEAM 1: field 2 "-3" is below zero, which SA cannot be'),
        ])

    def test_zero_and_minus_one_stay_where_they_have_a_meaning(self):
        self.assert_cards([
            ("GRID,1,0,1.,2.,3.,-1", "GRID,1,0,1.,2.,3.,-1"),
            ("CONM2,1,2,-1,5.", "CONM2,1,2,-1,5."),
            ("TLOAD1,1,2,,,0", "TLOAD1,1,2,,,0"),
            ("CELAS1,1,1,5,1,0", "CELAS1,1,1,5,1,0"),
            ("CTETRA,1,1,1,2,3,4,0,0", "CTETRA,1,1,1,2,3,4"),
        ])

    def test_lists_hold_no_blanks_and_groups_are_whole(self):
        self.assert_cards([
            ("SPC1,1,3,1,,2\n,5,thru,9,by,2", "SPC1,1,3,1,2,5,THRU,9,BY,2"),
            ("SPC,1,,,,7", "SPC,1,7,0,0."),
            ("LOAD,1,1.,2.,5\n,,3.,6", "LOAD,1,1.,2.,5,3.,6"),
            ("TEMP,1,5,,6,20", "TEMP,1,5,0.,6,20."),
            ("PCOMP,1\n,1,.1\n+\n+\n,,,45.", "PCOMP,1,,,,,,,,1,.1,,,,,45."),
            ("SPC,1,5,1\n+\n,,,,7", "SPC,1,5,1,0.,7,0,0."),
            ("LOAD,1,1.\n+\n+\n,2.,5", "LOAD,1,1.,2.,5"),
            ("TEMPBC,1,,20,5,THRU,9\nTEMPBC,1,TRAN,20,5,,,,6", "TEMPBC,1,STAT,20.,5,THRU,9", "TEMPBC,1,TRAN,20.,5,0.,6"),
            ("MPC,1,5,1,1.\n,,6,2,-1,7,,2.", "MPC,1,5,1,1.,6,2,-1.,,,7,0,2."),
            ("RBE2,1,2,123,3,,4\n,5,THRU,7", "RBE2,1,2,123,3,4,5,6,7,0."),
            ("RBE2,1,2,123,3,1.-5,20.", "RBE2,1,2,123,3,1.E-5"),
            ("RBE3,1,,2,123,1,123,3\n,2.,12,4\n,UM,3,1\n,ALPHA,1", "RBE3,1,,2,123,1.,123,3,2.,12,4,UM,3,1,ALPHA,1."),
            ("TABLED1,1\n,0,1,SKIP,SKIP,,,2.,\n,3.,4.,,ENDT", "TABLED1,1,,,,,,,,0.,1.,2.,0.,3.,4.,ENDT"),
            ("TABLEM1,1\n,,0.,1.,2.,3.,ENDT", "TABLEM1,1,,,,,,,,0.,1.,2.,3.,ENDT"),
            ("TABLEST,1\n,20,5", "TABLEST,1,,,,,,,,20.,5,ENDT"),
        ])

    def test_a_line_of_blanks_behind_a_cards_fields_is_as_none(self):
        for without, blank in [
            ("MPC,1,5,1,1.\n,,6,2,-1.", "MPC,1,5,1,1.\n+\n+\n,,6,2,-1."),
            ("TABLED1,1\n,0.,1.,2.,3.,ENDT", "TABLED1,1\n+\n,0.,1.,2.,3.\n+\n,ENDT"),
            ("PBUSH,1,K,1.\n,,M,2.", "PBUSH,1,K,1.\n+\n,,M,2."),
            ("RBE3,1,,2,123,1.,123,3\n,,4", "RBE3,1,,2,123,1.,123,3\n+\n,,4"),
        ]:
            with self.subTest(deck=blank):
                self.assertEqual(self.raw_fields(blank), self.raw_fields(without))
        # Data behind them stays data, only nearer.
        self.assertEqual(self.raw_fields("TSTEP,1,10,.1\n+\n+\n,5,.2"),
                         self.raw_fields("TSTEP,1,10,.1\n,5,.2"))
        # A beam's blank lines are ends, stations or nothing, but six of them say what three do.
        beam = "PBEAM,1,1,1.\n{},YES,.5,2.\n{},.1,.2\n"
        self.assertEqual(self.raw_fields(beam.format(*["+\n" * 6] * 2)),
                         self.raw_fields(beam.format(*["+\n" * 3] * 2)))
        self.assertNotEqual(self.raw_fields(beam.format("", "+\n" * 2)),
                            self.raw_fields(beam.format("", "+\n")))
        for deck in ["MAT4,1,1.\n,,,,,,,,8.\n{},,,9.", "MAT8,1,1.,2.,.3\n,,,,,,,,8.\n,.1\n{},,,9."]:
            with self.subTest(deck=deck):
                self.assertEqual(self.raw_fields(deck.format("+\n+\n")),
                                 self.raw_fields(deck.format("")))

    def test_fields_move_to_where_their_importer_reads_them(self):
        self.assert_cards([
            ("EIGR,1,LAN,,,,4\n,POINT,7,3", "EIGR,1,LAN,,,,4,POINT,7,3"),
            ("CTRIA3,1,1,1,2,3,,.5\n,,1,.1,.2,.3", "CTRIA3,1,1,1,2,3,,.5,1,.1,.2,.3"),
            ("PVISC,1,2.,3.,,4,5.", "PVISC,1,2.,3.,4,5."),
            ("CWELD,1,2,,ELPAT,,,,9\n,5,6\n,1,2,3", "CWELD,1,2,,ELPAT,,,9,5,6,,,,,,,1.,2.,3."),
            ("CWELD,1,2,3,GRIDID,,,QT\n,5\n,6", "CWELD,1,2,3,GRIDID,,,,5,,,,,,,,6" + "," * 11 + "QT"),
            ("PBUSH,1,M,5.\n,,GE,.1\n,,K,1,2.\n,,T,9.",
             "PBUSH,1,K,1.,2.,,,,,,B,,,,,,,,GE,.1,.1,.1,.1,.1,.1,,RCV,1.,1.,1.,1.,,,,M,5.,,,,,,,T,9."),
        ])

    def test_beam_stations_are_completed(self):
        no_points = "," * 8
        self.assert_cards([
            ("PBEAM,1,2,4.,8.\n,NO,.25\n,YESA,1.,2.\n,.5",
             f"PBEAM,1,2,4.,8.,,,,{no_points},NO,.25,3.5,8.,0.,0.,0.,0.,YESA,1.,2.,8.,0.,0.,0.,0.,.5"),
            ("PBEAM,1,2,4.\n,.1\n,.5,.6\n,,,,,.7", "PBEAM,1,2,4.,,,,,,.1,,,,,,,,.5,.6,,,,,,,,,,,.7"),
            ("PBEAML,1,2,,BAR\n,2.,4.,,NO,.5,,,\n,,,1.",
             "PBEAML,1,2,,BAR,,,,,2.,4.,,NO,.5,1.5,4.,0.,YES,1.,1.,4.,0."),
        ])

    def test_what_no_importer_would_see_is_refused(self):
        no_field = "stands where the card has no field"
        self.assert_errors((text, "wing.bdf:" + message) for text, message in [
            ("GRID*,1,,1.,2.\n+,3.", f'2: GRID 1: field 2 "3." {no_field}'),
            ("SPCD,1,1,1,.1,2,1,.2,3,1,.3", f'1: SPCD 1: field 9 "3" {no_field}'),
            ("MPC,1,1,1,1.,2,1,1.\n,3,1,1.", f'2: MPC 1: field 2 "3" {no_field}'),
            ("ACCEL1,1,,1.,1.,,,7", f'1: ACCEL1 1: field 8 "7" {no_field}'),
            ("CQUAD4,1,1,1,2,3,4\n,,,,,,\n,7.", f'3: CQUAD4 1: field 2 "7." {no_field}'),
            ("CBEAM,1,1,1,2,0.,0.,1.\n,,,,,,,,\n,,,,,,\n+\n,3", f'5: CBEAM 1: field 2 "3" {no_field}'),
            ("PELAS,1,5.\n+\n+\n,2,6.,,,3,7.", f'4: PELAS 1: field 6 "3" {no_field}'),
            ("LOAD,1,1.,,5,,6", "1: LOAD 1: field 4 is blank, but SI is needed"),
            ("LOAD,1,1.,2.", "1: LOAD 1: field 5 is blank, but LI is needed"),
            ("TABLED1,1\n,1.,2.,3.,ENDT", '2: TABLED1 1: field 4 "3." is half of a pair'),
            ("SPC1,1,1,5,THRU", '1: SPC1 1: field 5 "THRU" is not part of a range such as 1 THRU 9 BY 2'),
            ("RBE2,1,2,3,4,5.,6", '1: RBE2 1: field 6 "5." is not an integer'),
            ("RBE3,1,,2,123,1.,12.,3", '1: RBE3 1: field 6 "1." is a weight without components after it'),
            ("RBE3,1,,2,123,1.,123,3,.5", '1: RBE3 1: field 9 ".5" is a weight without components after it'),
            ("RBE3,1,,2,123,1.,123\n,UM,3,1", '1: RBE3 1: field 6 "1." is a weight without a grid after its components'),
            ("RBE3,1,,2,123,1.,123,3\n,2.,123", '2: RBE3 1: field 2 "2." is a weight without a grid after its components'),
            ("RBE2,1,2,3,1,THRU,2000000000", '1: RBE2 1: field 6 "THRU" makes a range of too many grids'),
            ("PBUSH,1,K,1.\n,,K,2.", '2: PBUSH 1: field 3 "K" is given twice'),
            ("GRDSET,,1\nGRDSET,,2", "2: GRDSET is given twice, with different values"),
        ])

    def test_a_long_card_that_has_a_field_without_place_still_gives_the_first_error(self):
        no_field = "stands where the card has no field"
        values = ",1.\n" * 100
        stations = ",,.5,1.\n" * 100
        self.assert_errors((text, "wing.bdf:" + message) for text, message in [
            ("PBEAM,1,1,1.\n" + values, f'5: PBEAM 1: field 2 "1." {no_field}'),
            ("PBEAM,1,1,1.\n" + stations + ",2.\n,\n,\n,3.\n" + values,
             f'107: PBEAM 1: field 2 "1." {no_field}'),
            ("PBEAM,1,1,1.\n" + values + ",*5\n" + values,
             '102: PBEAM 1: field 2 "*5" asks for replication, which is not supported'),
            ("PBUSH,1,K,1.\n" + values + small("", "1 0."),
             '102: PBUSH 1: field 2 "1 0." holds blanks within its value'),
            ("PBUSH,1,K,1.\n" + ",,B,1.\n" * 2 + values, '3: PBUSH 1: field 3 "B" is given twice'),
        ])

    def test_a_card_kept_alone_keeps_its_fields(self):
        # The cards of a name share their memory, which must stay while any of them is held.
        groups = self.read("GRID,1,,1.\nGRID,2,,2.\nGRID,3,,3.\nCONM2,4,1,,5.\n")["bulk cards"]
        kept = groups["nodes"]["GRID"][1]
        del groups
        self.reader = None
        gc.collect()
        self.assertEqual(kept.raw_fields(), ["GRID", "2", "0", "2.", "0.", "0.", "0", "", ""])
        self.assertEqual(bytes(memoryview(kept)), b"2 0 2. 0. 0. 0   ")
