# SPDX-License-Identifier: MIT
"""The zandor module as a program uses it: codes and patches of every console both ways, the
command's messages for bad input, and the module's own documentation."""

import doctest
import os
import pydoc

import pytest

import zandor


def test_uses_the_installed_library():
    from zandor import _native
    assert _native._library_path().startswith(os.environ["ZANDOR_TEST_PREFIX"] + os.sep)
    assert zandor.__version__ == zandor.version()
    assert len([int(part) for part in zandor.version().split(".")]) == 3


CODES = [
    # console, as given, patch, printed code, printed patch
    ("nes", "SXIOPO", zandor.Patch(0x91D9, None, 0xAD), "SXIOPO", "91D9:AD"),
    ("nes", "aekptzge", zandor.Patch(0x92C6, 0x04, 0x08), "AEKPTZGE", "92C6?04:08"),
    ("snes", "c5ae-1d6d", zandor.Patch(0x80C1F2, None, 0xA7), "C5AE-1D6D", "80C1F2:A7"),
    ("genesis", "RFAA-A6VR", zandor.Patch(0x00402E, None, 0x4E71), "RFAA-A6VR", "00402E:4E71"),
    ("gb", "00a-17b", zandor.Patch(0x4A17, None, 0x00), "00A-17B", "4A17:00"),
    ("gg", "34B-CD5-A22", zandor.Patch(0xABCD, 0x12, 0x34), "34B-CD5-A22", "ABCD?12:34"),
]


@pytest.mark.parametrize("console, given, patch, code, printed", CODES)
def test_codes_both_ways(console, given, patch, code, printed):
    assert zandor.decode(console, given) == patch
    assert zandor.decode(console, printed) == patch
    assert zandor.encode(console, patch.address, patch.value, compare=patch.compare) == code
    assert zandor.convert(console, given) == (code, printed)
    assert zandor.convert(console, printed) == (code, printed)


def test_patch_reads_as_code_lists_print_it():
    assert repr(zandor.decode("nes", "SXIOPO")) == "Patch(address=0x91D9, compare=None, value=0xAD)"
    assert repr(zandor.decode("nes", "AEKPTZGE")) == "Patch(address=0x92C6, compare=0x04, value=0x08)"


BAD = [
    # call, the message of zandor.Error
    (lambda: zandor.decode("nes", "SXIOPB"),
     "'SXIOPB': 'B' (position 6) is not a NES code letter; they are A P Z L G I T Y E O X U K S V N"),
    (lambda: zandor.convert("snes", "DD626DAD"),
     "'DD626DAD': write DD62-6DAD for the Game Genie code, or DD626D:AD for the patch"),
    (lambda: zandor.encode("gb", 0x8000, 0x00),
     "'8000:00': address 8000 is above 7FFF; Game Boy addresses are 0000-7FFF"),
    (lambda: zandor.encode("snes", 0x7E0DBE, 0x09, compare=0x04),
     "'7E0DBE?04:09': a SNES patch has no compare value; it is AAAAAA:VV"),
    (lambda: zandor.encode("nes", 0x0075, 0x09),
     "'0075:09': 0075 is RAM (a raw write, as a Pro Action Replay makes); a Game Genie code only "
     "patches ROM at 8000-FFFF"),
    (lambda: zandor.convert("snes", "7E0DBE:09"),
     "'7E0DBE:09': 7E0DBE is work RAM (a raw write, as a Pro Action Replay makes); a Game Genie "
     "code only patches ROM outside 7E0000-7FFFFF and 0000-5FFF of banks 00-3F and 80-BF"),
    (lambda: zandor.encode("genesis", 0x123456, 0x10000),
     "'123456:10000': the value has 5 digits; a Genesis patch is AAAAAA:VVVV"),
    (lambda: zandor.decode("sega", "RFAA-A6VR"),
     "'sega': unknown console (it is one of nes, snes, genesis, gb, gg)"),
    (lambda: zandor.encode("nes", -1, 0),
     "address -0x1 is not a patch's number (0 to FFFFFFFF)"),
]


@pytest.mark.parametrize("call, message", BAD)
def test_bad_input_raises_the_commands_message(call, message):
    with pytest.raises(zandor.Error) as raised:
        call()
    assert str(raised.value) == message


def test_identify_gives_every_reading():
    snes = zandor.identify("7E0DBE09", console="snes")
    assert snes == [
        zandor.Reading("snes", "game-genie", "rom", zandor.Patch(0x71460D, None, 0x3F)),
        zandor.Reading("snes", "pro-action-replay", "ram", zandor.Patch(0x7E0DBE, None, 0x09)),
    ]
    assert [r.console for r in zandor.identify("DD62-6DAD")] == ["snes", "genesis"]
    assert zandor.identify("$12345678", console="gb")[0] == zandor.Reading(
        "gb", "codebreaker", "other", None)
    assert zandor.identify("0075:09", console="nes") == [
        zandor.Reading("nes", "raw", "ram", zandor.Patch(0x0075, None, 0x09))]


@pytest.mark.parametrize("item, console, message", [
    ("XYZ", None, "'XYZ': no device's code or patch has this form"),
    ("SXIOPB", "nes",
     "'SXIOPB': 'B' (position 6) is not a NES code letter; they are A P Z L G I T Y E O X U K S V N"),
])
def test_identify_refuses_as_the_command(item, console, message):
    with pytest.raises(zandor.Error) as raised:
        zandor.identify(item, console=console)
    assert str(raised.value) == message


def test_wrong_types_and_nul_characters():
    with pytest.raises(TypeError):
        zandor.decode("nes", b"SXIOPO")
    with pytest.raises(TypeError):
        zandor.encode("nes", "91D9", 0xAD)
    with pytest.raises(ValueError):
        zandor.decode("nes", "SXIOPO\0trailing")


def test_help_reads_well():
    text = pydoc.render_doc(zandor, renderer=pydoc.plaintext)
    for name in zandor.__all__:
        assert name in text
        assert getattr(zandor, name).__doc__ or name == "CONSOLES"
    assert "zandor.decode(\"nes\", \"SXIOPO\")" in text


def test_the_documentations_examples_hold():
    failed, tried = doctest.testmod(zandor)
    assert tried > 0 and failed == 0


def test_typed_package():
    assert os.path.exists(os.path.join(os.path.dirname(zandor.__file__), "py.typed"))
