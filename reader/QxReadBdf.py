"""Reads a deck for the translator: bulk cards by group and name, case control, and the SOL."""

import itertools

import qx_case_control
import qx_deck

DeckError = qx_deck.DeckError

_WITH_CONTROL = 0
_BULK_ONLY = 1


class QxReadBdf:
    """The reader of one deck. The dialects spell every translated card alike."""

    def __init__(self, path, dialect):
        self._path = path
        self._states = _states({}, {}, "", ([], []))

    def Read_bdf_file(self):
        """Returns 0, or 1 for bulk data only. Bad input raises DeckError, worded for the user."""
        lines, pending, *files, names = qx_deck.read(self._path)
        if lines is None:
            groups, findings, _ = qx_deck.finish(pending, "", None)
            self._states = _states(groups, {}, "", files, findings)
            return _BULK_ONLY
        control = qx_case_control.Control(*lines, any(name.startswith("MATT") for name in names))
        groups, findings, left_out = qx_deck.finish(pending, control.sol, control.selections())
        control.leave_out(left_out)
        warnings = _override_parameters(groups, control.parameters)
        warnings += _subcase_parameter_findings(control.subcase_parameters)
        findings = itertools.chain(control.findings, warnings, findings)
        self._states = _states(groups, control.subcases, control.sol, files, findings)
        return _WITH_CONTROL

    def Get_bdf_states_for_c(self):
        """Hands the states over and keeps no cards, whose memory the model is made in."""
        states, self._states = self._states, None
        return states

    def Is_empty(self, states):
        """Despite its name, true when there is something to take over."""
        return bool(states["bulk cards"] or states["control case"]["SUBCASE"])


def _states(groups, subcases, sol, files, findings=()):
    """The files are the paths of all that the deck read, which a written deck must not replace,
    and those where an INCLUDE looked before the file it read, where a written deck must not be.
    The findings of the check of references are (is_error, text, keyword, id): a keyword where the
    translator is to say what runs in the place of the card that a subcase selects. They are given
    once, as they are reached: a deck may give one for each of a million cards."""
    read, searched = files
    return {
        "bulk cards": groups,
        "control case": {"SUBCASE": subcases},
        "SOL": sol,
        "files": read,
        "searched": searched,
        "findings": iter(findings),
    }


def _override_parameters(groups, statements):
    """A PARAM in case control that holds for every subcase comes after the bulk cards, so that it
    overrides a bulk card of its name: the last card of a name holds, and the others are named.
    Gives the findings of reading them."""
    overriding, findings = _read_parameters(statements)
    if overriding:
        groups.setdefault("params", {}).setdefault("PARAM", []).extend(overriding)
    return findings


def _subcase_parameter_findings(statements):
    """The warnings of reading them as bulk cards. They are handed on as text, as before, so a line
    that the bulk data would refuse is not refused for it."""
    findings = []
    for statement in statements:
        try:
            findings += _read_parameters([statement])[1]
        except DeckError:
            pass
    return findings


def _read_parameters(statements):
    """The PARAM cards of case-control lines, as the bulk data reads them, and what it finds."""
    cards = []
    findings = []
    for place, text in statements:
        file, _, number = place.rpartition(":")
        read, warnings = qx_deck.read_line(file, int(number), text)
        cards.extend(read["params"]["PARAM"])
        findings.extend((False, warning, None, 0) for warning in warnings)
    return cards, findings
