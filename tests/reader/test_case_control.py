"""Each subcase gets the selections that a solver would give it; everything else is reported."""

from deck_case import DeckCase

# A card for each set that the cases select.
_SETS = "\n".join([
    "GRID,1", "SPC1,1,1,1", "SPC1,5,1,1", "MPC,7,1,1,1.", "FORCE,2,1,,1.,1.", "FORCE,3,1,,1.,1.",
    "FORCE,4,1,,1.,1.", "FORCE,5,1,,1.,1.", "EIGRL,1,,,1", "FREQ,2,1.", "TABDMP1,3\n,0.,0.,ENDT",
    "NLPARM,4", "TEMP,1,1,1.", "TEMP,2,1,1."])


class CaseControlTest(DeckCase):
    def subcases(self, control, bulk=""):
        self.states = states = self.read(f"SOL 101\nCEND\n{control}\nBEGIN BULK\n{bulk}\nENDDATA")
        result = {}
        for number, (first, *entries) in states["control case"]["SUBCASE"].items():
            self.assertEqual((first.type, first.name), ("QxControlCaseObj", "SUBCASE"))
            self.assertEqual((first.id, first.value), (number, number))
            result[number] = " ".join(f"{entry.name}={entry.value}" for entry in entries)
        return result

    def test_subcases_inherit_what_they_do_not_override(self):
        control = "SPC=1\nLOAD=2\nSUBCASE 10\n load 3\nSUBC=20\nSUBCOM 30\n LOAD=4\nSUBCASE40\n SPC=5"
        self.assertEqual(self.subcases(control, _SETS), {
            "10": "SPC=1 LOAD=3", "20": "SPC=1 LOAD=2", "40": "LOAD=2 SPC=5 SUBCOM=30"})
        self.assertEqual(self.subcases(""), {"1": ""})

    def test_a_whole_real_is_read_as_its_integer_and_named(self):
        # A PARAM is read as the bulk data would read it, also where it holds for one subcase.
        control = "PARAM,WTMASS,1\nSUBCASE 1.\nSPC = 1.0\nLOAD=+5\nSUBCASE 2\nPARAM,G,2"
        self.assertEqual(self.subcases(control, _SETS), {"1": "SPC=1 LOAD=5", "2": "PARAM G=2"})
        integer = "is an integer where a real is wanted; it is read as"
        self.assertEqual(list(self.states["findings"]), [
            *((False, f'wing.bdf:{line}: {name}: "{text}" is a real where an integer is wanted; it'
                      f" is read as 1", None, 0)
              for line, name, text in [(4, "SUBCASE", "1."), (5, "SPC", "1.0")]),
            (False, f'wing.bdf:3: PARAM WTMASS: field 3 "1" {integer} 1.', None, 0),
            (False, f'wing.bdf:8: PARAM G: field 3 "2" {integer} 2.', None, 0)])
        # It is handed on as text, as before, also where the bulk data would refuse it.
        self.assertEqual(self.subcases("SUBCASE 1\nPARAM\nSUBCASE 2\nPARAM,G,X", _SETS),
                         {"1": "PARAM=", "2": "PARAM G=X"})
        self.assertEqual(list(self.states["findings"]), [])

    def test_a_selection_of_no_card_or_of_one_of_another_kind_is_left_out(self):
        self.assertEqual(self.subcases("SPC=1\nLOAD=9\nSUBCASE 1\nSUBCASE 2\n LOAD=3", _SETS),
                         {"1": "SPC=1", "2": "SPC=1 LOAD=3"})
        self.assertEqual(self.subcases("SPC=2\nMPC=7", "SPC1,7,1,1\nMPC,2,1,1,1.\nGRID,1"), {"1": ""})
        findings = list(self.states["findings"])
        self.assertEqual([text for _, text, _, _ in findings], [
            "wing.bdf:3: SPC 2: a subcase selects it, but MPC 2 at wing.bdf:7 is not an SPC, SPC1,"
            " TEMPBC or SPCADD; the subcase runs without it",
            "wing.bdf:4: MPC 7: a subcase selects it, but SPC1 7 at wing.bdf:6 is not an MPC or"
            " MPCADD; the subcase runs without it"])
        # A set of the kind that is left out, as a card that is not translated is, comes before a
        # card of another kind that shares its id.
        self.assertEqual(self.subcases("SPC=2\nLOAD=2", "SPC1,2,1,1\nFORCE1,2,1,1.,1,1\nGRID,1"),
                         {"1": "SPC=2"})
        self.assertEqual([text for _, text, _, _ in self.states["findings"]], [
            "wing.bdf:4: LOAD 2: a subcase selects it, but FORCE1 2 at wing.bdf:7 is left out; the"
            " subcase runs without it"])
        # What a step runs in the place of a method is for the translator to say.
        self.assertEqual(self.subcases("METHOD=4"), {"1": "METHOD=4"})
        self.assertEqual(list(self.states["findings"]), [
            (True, "wing.bdf:3: METHOD 4: a subcase selects it, but the deck has no card of it",
             "METHOD", 4)])

    def test_statements_get_the_translators_keywords(self):
        for control, expected in [
            ("meth(struc) = 1\nFREQ=2\nSDAMP=3\nNLPA=4", "METHOD=1 FREQUENCY=2 SDAMPING=3 NLPARM=4"),
            ("STATSUB(PRE)=1\nSTATSUB (BUCK)=2", "STATSUB(PRELOAD)=1 STATSUB(BUCKLING)=2"),
            ("TEMP=1\nTEMP(INIT)=2", "TEMPERATURE(LOAD)=1 TEMPERATURE(INITIAL)=2"),
            ("TEMP(BOTH)=1", "TEMPERATURE(LOAD)=1"),
            ("TEMP(LOAD)=1\nTEMP(MAT)=1", "TEMPERATURE(LOAD)=1 TEMPERATURE(MATERIAL)=1"),
            ("METHOD=1\nMETHOD(FLUID)=2\nLOADSET=3", "METHOD=1 METHOD(FLUID)=2 LOADSET=3"),
            ("analysis = heat\nSPCF(PLOT,\n PRINT)=ALL", "ANALYSIS=HEAT SPCF=ALL"),
            ("SET 1 = 1,\n 2,\nLOAD=5", "SET=1 = 1, 2 LOAD=5"),
            ("TITLE = Fl\xfcgel,\nECHO=NONE", "TITLE=Fl\ufffdgel, ECHO=NONE"),
            ("LOAD = 5".ljust(72) + "00000120", "LOAD=5"),
            ("OUTPUT(PLOT)\nSET 1 ALL\nPLOT STATIC 0,\n SET 1\nLOAD=5", "OUTPUT= LOAD=5"),
        ]:
            with self.subTest(control=control):
                self.assertEqual(self.subcases(control, _SETS), {"1": expected})

    def test_a_temperature_for_both_is_reported_when_materials_depend_on_it(self):
        self.assertEqual(self.subcases("TEMP=1", "MAT1,1,1.\nTABLEM1,2\n,0.,1.,ENDT\nMATT1,1,2\n"
                                           "TEMP,1,1,1.\nGRID,1"),
                         {"1": "TEMPERATURE(MATERIAL)=1 TEMPERATURE(LOAD)=1"})

    def test_a_parameter_for_all_subcases_follows_the_bulk_cards(self):
        control = "PARAM,WTMASS,2.59-3\nSUBCASE 1\nPARAM G .1\nSUBCASE 2"
        bulk = "PARAM,WTMASS,1.\nPARAM,W3,5."
        self.assertEqual(self.subcases(control, bulk), {"1": "PARAM G=.1", "2": ""})
        self.assert_cards([(f"CEND\n{control}\nBEGIN BULK\n{bulk}",
                            "PARAM,WTMASS,1.", "PARAM,W3,5.", "PARAM,WTMASS,2.59E-3")])

    def test_solutions_become_numbers(self):
        # The translator takes the number that the SOL starts with, and so does the check.
        not_a_number = 'wing.bdf:1: SOL: "111X" is not a number; it is read as 111'
        for executive, sol, findings in [
                ("sol sestatic", "101", []), ("SOL 3", "103", []), ("SOL=SEBUCKL", "105", []),
                ("SOL 601,106", "601", []), ("ID A,B\nBEGIN $ DMAP", "", []),
                ("SOL +0111", "111", []), ("SOL 111X", "111", [not_a_number])]:
            with self.subTest(executive=executive):
                states = self.read(f"{executive}\nCEND\nBEGIN BULK")
                self.assertEqual(states["SOL"], sol)
                self.assertEqual([text for _, text, _, _ in states["findings"]], findings)
                self.assertEqual(self.result, 0)

    def test_bad_control_is_refused_with_its_place(self):
        self.assert_errors((f"CEND\n{text}\nBEGIN BULK", "wing.bdf:" + message) for text, message in [
            ("LOAD = 1, SPC = 2", '2: LOAD: "1, SPC = 2" is not a number'),
            ("SPC = 99999999999", '2: SPC: "99999999999" is out of range'),
            ("SUBCASE", "2: SUBCASE: the number is missing"),
            ("SUBCASE 1\nSUBCASE 01", "3: SUBCASE: 1 is given twice"),
            ("SUBCASE 0\nSUBCASE 1", "3: SUBCASE: 0 cannot be the number of one of several subcases"),
            ("SPC = 0", '2: SPC: "0" is not above zero, as an id must be'),
            ("METHOD = 0", '2: METHOD: "0" is not above zero, as an id must be'),
            ("TEMP(LOAD) = 0", '2: TEMPERATURE: "0" is not above zero, as an id must be'),
            ("LOAD = -5", '2: LOAD: "-5" is not above zero, as an id must be'),
            ("SET 1 = 0,-5", '2: SET: member "0" is not above zero, as an id must be'),
            ("SET 1 = 2, 1 THRU -5", '2: SET: member "-5" is not above zero, as an id must be'),
            ("SET 0 = 2", '2: SET: "0" is not above zero, as an id must be'),
            ("PARAM,G,X", '2: PARAM G: field 3 "X" is not a number'),
        ])
