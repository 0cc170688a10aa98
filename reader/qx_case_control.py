"""Executive and case control: the SOL, and the entries of each subcase."""

from qx_deck import DeckError

_SOL_NUMBERS = {
    name: str(number)
    for number, names in {
        101: "1 SESTATIC SESTATICS STATIC STATICS",
        103: "3 SEMODES MODES",
        105: "5 SEBUCKL BUCKL BUCKLING",
        106: "NLSTATIC NLSTATICS",
        107: "SEDCEIG",
        108: "SEDFREQ",
        109: "SEDTRAN",
        110: "SEMCEIG",
        111: "SEMFREQ",
        112: "SEMTRAN",
        129: "NLTRAN",
        144: "AESTAT",
        145: "SEFLUTTR",
        146: "SEAERO",
        153: "NLSCSH",
        159: "NLTCSH",
        200: "DESOPT",
        400: "NONLIN",
    }.items()
    for name in names.split()
}

# Statements before CEND that can change the analysis. The others only steer the solver's run.
_REPORTED_EXECUTIVE = ("NASTRAN", "ALTER", "MALTER", "RFALTER", "RESTART")

# The entries that select a set: what each describer makes of them ("" for none). Any other
# describer, as in METHOD(FLUID), gives a name that the translator does not know and reports.
_SELECTORS = {
    "SPC": {},
    "MPC": {},
    "LOAD": {},
    "DLOAD": {},
    "FREQUENCY": {},
    "RANDOM": {},
    "NLPARM": {},
    "TSTEP": {},
    "TSTEPNL": {},
    "IC": {"PHYSICAL": "IC"},
    "METHOD": {"STRUCTURE": "METHOD", "BOTH": "METHOD"},
    "SDAMPING": {"STRUCTURE": "SDAMPING"},
    "STATSUB": {"PRELOAD": "STATSUB(PRELOAD)", "BUCKLING": "STATSUB(BUCKLING)"},
    "TEMPERATURE": {
        "": "TEMPERATURE(BOTH)",
        "BOTH": "TEMPERATURE(BOTH)",
        "LOAD": "TEMPERATURE(LOAD)",
        "INITIAL": "TEMPERATURE(INITIAL)",
        # Not an initial temperature: that would also move the reference of the thermal strain.
        "MATERIAL": "TEMPERATURE(MATERIAL)",
    },
}

# Blocks like a subcase that are not translated. Their entries belong to no subcase.
_OTHER_BLOCKS = ("SUBCOM", "SYM", "SYMCOM", "REPCASE", "STEP", "SUBSTEP")
_FREE_TEXT = ("TITLE", "SUBTITLE", "LABEL")
_KEYWORDS = ("SUBCASE", "ANALYSIS", "OUTPUT", "PARAM", *_SELECTORS, *_OTHER_BLOCKS, *_FREE_TEXT)

_ANALYSIS_NAMES = {"STATIC": "STATICS", "NLSTAT": "NLSTATICS", "NLSTATIC": "NLSTATICS"}
_LARGEST_ID = 2**31 - 1
_COLUMNS = 72


class Entry:
    """One case-control entry of one subcase."""

    __slots__ = ("name", "id", "value")
    type = "QxControlCaseObj"

    def __init__(self, name, subcase, value):
        self.name = name
        self.id = subcase
        self.value = value


class _Statement:
    """A statement taken apart: NAME(describer) = value."""

    def __init__(self, place, text):
        self.place = place
        self.text = text = text.strip()
        size = 0
        while size < len(text) and text[size].isascii() and text[size].isalnum():
            size += 1
        word = text[:size].upper()
        if word.rstrip("0123456789") == "SUBCASE":
            word, size = "SUBCASE", len("SUBCASE")
        self.name = _spelled_out(word, _KEYWORDS, 4) or word or text.partition(" ")[0].upper()
        rest = text[size:].lstrip()
        self.describer = ""
        if rest.startswith("(") and self.name not in _FREE_TEXT:
            describer, _, rest = rest[1:].partition(")")
            self.describer = describer.strip().upper()
        self.value = rest.strip().removeprefix("=").strip()

    def number(self, text):
        """The text as a number of zero or more, which it has to be."""
        digits = text.removeprefix("+").removesuffix(".0").removesuffix(".")
        if digits.startswith("-") and digits[1:].isascii() and digits[1:].isdigit():
            self.fail(f'"{text[:40]}" is not above zero, as an id must be')
        if not (digits.isascii() and digits.isdigit()):
            self.fail(f'"{text[:40]}" is not a number' if text else "the number is missing")
        digits = digits.lstrip("0") or "0"
        if len(digits) > len(str(_LARGEST_ID)) or int(digits) > _LARGEST_ID:
            self.fail(f'"{text[:40]}" is out of range')
        return digits

    def id(self, text):
        """The text as an id, which is above zero."""
        number = self.number(text)
        if number == "0":
            self.fail(f'"{text[:40]}" is not above zero, as an id must be')
        return number

    def selects(self):
        return self.name in _SELECTORS and self.value.isdigit()

    def fail(self, problem):
        raise DeckError(f"{self.place}: {self.name}: {problem}")


def _spelled_out(word, names, shortest):
    """The name that the word is or abbreviates, or None."""
    if word in names:
        return word
    if len(word) < shortest:
        return None
    return next((name for name in names if name.startswith(word)), None)


class _Pieces:
    """The lines of one statement, joined by blanks. A SET may go on for a million lines, and the
    str of each would take some fifty bytes, so they are joined a thousand at a time."""

    _AT_ONCE = 1000

    def __init__(self):
        self._joined, self._pieces = [], []

    def __len__(self):
        return len(self._joined) * self._AT_ONCE + len(self._pieces)

    def append(self, piece):
        self._pieces.append(piece)
        if len(self._pieces) == self._AT_ONCE:
            self._joined.append(" ".join(self._pieces))
            self._pieces = []

    def text(self):
        return " ".join(self._joined + self._pieces)


def _statements(lines):
    """Joins each line that ends in a comma with the next one."""
    first, pieces = None, _Pieces()
    for place, text in lines:
        if text[:_COLUMNS].strip() and text[_COLUMNS - 4 : _COLUMNS] == "    ":
            text = text[:_COLUMNS]  # the rest is a sequence number
        if not text.strip():
            continue
        statement = _Statement(place, text)
        # A comma too many at the end of a SET must not swallow a selection or a subcase.
        if first and (statement.selects() or statement.name in ("SUBCASE", *_OTHER_BLOCKS)):
            yield _Statement(first.place, pieces.text().rstrip(","))
            first, pieces = None, _Pieces()
        first = first or statement
        pieces.append(statement.text)
        if not statement.text.endswith(",") or first.name in _FREE_TEXT or first.name in _SELECTORS:
            yield first if len(pieces) == 1 else _Statement(first.place, pieces.text())
            first, pieces = None, _Pieces()
    if first:
        yield _Statement(first.place, pieces.text())


def _check_set(statement):
    """SET n = members: the id and every integer member, also the ends of a range, are ids."""
    number, equals, members = statement.value.partition("=")
    if not equals:
        return
    statement.id(number.strip())
    for word in members.replace(",", " ").split():
        digits = word.removeprefix("+").removeprefix("-")
        if digits.isascii() and digits.isdigit() and (word.startswith("-") or int(digits) == 0):
            statement.fail(f'member "{word[:40]}" is not above zero, as an id must be')


class Control:
    """What the two control sections say.

    sol         the SOL as a number, or as written when it has none; "" without a SOL
    subcases    {number: [Entry]}, each subcase with the entries it inherits
    parameters  [(place, bulk line)] of the PARAMs that hold for every subcase
    subcase_parameters  [(place, bulk line)] of those of one subcase, which its entries hold
    findings    [(is_error, text, keyword, id)] of what was read otherwise than as it stands
    """

    def __init__(self, executive, case_control, has_temperature_tables):
        self.sol = ""
        self.findings = []
        self._has_temperature_tables = has_temperature_tables
        self._above = {}
        self._blocks = {}
        self._other_blocks = []
        self._parameters = []
        self._places = {}
        self._current = self._above
        self._read_executive(executive)
        self._read_case_control(case_control)
        self._finish()

    def _read_executive(self, lines):
        for place, text in lines:
            name, *values = text.upper().replace("=", " ").replace(",", " ").split() or [""]
            if name.startswith("SOL") and name[3:].isdigit():
                name, values = "SOL", [name[3:]]
            name = _spelled_out(name, ["NASTRAN"], 4) or name
            if name in ("SOL", "SOLUTION") and values:
                self.sol = self._solution_number(place, _SOL_NUMBERS.get(values[0], values[0]))
            elif name in _REPORTED_EXECUTIVE or (name == "APP" and values[:1] == ["HEAT"]):
                self._above[name] = " ".join(values)

    def _solution_number(self, place, text):
        """The translator takes the number that the text starts with, and so does the check."""
        digits = text.removeprefix("+")
        size = len(digits) - len(digits.lstrip("0123456789"))
        if size == 0 or not digits[:size].isascii():
            return text
        number = str(int(digits[:size]))
        if size < len(digits):
            self.findings.append((False, f'{place}: SOL: "{text[:40]}" is not a number; it is read'
                                  f" as {number}", None, 0))
        return number

    def _read_case_control(self, lines):
        in_packet = False
        for statement in _statements(lines):
            name = statement.name
            if name == "SUBCASE" or name in _OTHER_BLOCKS:
                in_packet = False
                self._open_block(statement)
            elif in_packet and not statement.selects() and name != "PARAM":
                continue  # plot commands, reported once as OUTPUT
            elif name in _SELECTORS:
                self._select(statement)
            elif name == "ANALYSIS":
                value = statement.value.upper()
                self._current[name] = _ANALYSIS_NAMES.get(value, value)
            elif name == "PARAM":
                self._parameters.append((self._current, statement))
            elif name == "SET":
                _check_set(statement)
                self._current[name] = statement.value
            else:
                in_packet = name == "OUTPUT" and statement.describer != ""
                self._current[name] = statement.value

    def _open_block(self, statement):
        self._current = {}
        first_word = "".join(statement.value.replace(",", " ").split()[:1])
        if statement.name != "SUBCASE":
            self._other_blocks.append((statement.name, first_word))
            return
        number = self._read_number(statement.number, statement, first_word)
        if number in self._blocks:
            statement.fail(f"{number} is given twice")
        if self._blocks and (number == "0" or "0" in self._blocks):
            statement.fail("0 cannot be the number of one of several subcases")
        self._blocks[number] = self._current

    def _select(self, statement):
        meanings = {"": statement.name, **_SELECTORS[statement.name]}
        describer = _spelled_out(statement.describer, meanings, 3)
        if describer is None:
            self._current[f"{statement.name}({statement.describer})"] = statement.value
            return
        name = meanings[describer]
        number = self._read_number(statement.id, statement, statement.value.rstrip(", "))
        if name == "TEMPERATURE(BOTH)":
            # The load, and the temperature at which material tables are read, if there are any.
            name = "TEMPERATURE(LOAD)"
            if self._has_temperature_tables:
                self._current["TEMPERATURE(MATERIAL)"] = number
                self._places[id(self._current), "TEMPERATURE(MATERIAL)"] = statement.place
        self._current[name] = number
        self._places[id(self._current), name] = statement.place

    def _read_number(self, read, statement, text):
        """A whole real such as 2. has one meaning, but a solver that holds to the format refuses it."""
        number = read(text)
        if "." in text:
            self.findings.append((False, f'{statement.place}: {statement.name}: "{text[:40]}" is a'
                                  f' real where an integer is wanted; it is read as {number}',
                                  None, 0))
        return number

    def _finish(self):
        blocks = self._blocks or {"1": {}}
        everywhere = [self._above, *blocks.values()] if len(blocks) == 1 else [self._above]
        self.parameters = []
        self.subcase_parameters = []
        for block, statement in self._parameters:
            words = statement.value.replace(",", " ").replace("=", " ").split()
            if words and any(block is other for other in everywhere):
                self.parameters.append((statement.place, ",".join(["PARAM", *words])))
            else:
                block[" ".join(["PARAM", *words[:1]]).upper()] = ",".join(words[1:])
                if words:
                    self.subcase_parameters.append((statement.place, ",".join(["PARAM", *words])))

        self.subcases = {}
        self._selections = []
        for number, own in blocks.items():
            inherited = {name: value for name, value in self._above.items() if name not in own}
            entries = {"SUBCASE": number, **inherited, **own}
            self.subcases[number] = [Entry(name, number, value) for name, value in entries.items()]
            for entry in self.subcases[number]:
                block = own if entry.name in own else self._above
                place = self._places.get((id(block), entry.name))
                if place is not None:
                    self._selections.append((number, entry.name, int(entry.value), place, entry))
        last = next(reversed(self.subcases.values()))
        last.extend(Entry(name, number, number) for name, number in self._other_blocks)

    def selections(self):
        """[(subcase, keyword, id, place)] of each entry that selects a set, for the check."""
        return [selection[:4] for selection in self._selections]

    def leave_out(self, indexes):
        """Takes out the entries of those selections."""
        for index in indexes:
            number, _, _, _, entry = self._selections[index]
            self.subcases[number].remove(entry)
