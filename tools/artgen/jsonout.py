"""Deterministic JSON text for generated assets.

Numbers are rounded (so float noise never changes a file), -0 becomes 0, whole numbers are written
without a fraction, and containers that fit on one line are kept on one line. The same data always
gives the same bytes.
"""

import json

LINE_WIDTH = 110


def clean(value, places=3):
    """Rounds every float in `value` to `places` decimals, recursively."""
    if isinstance(value, bool) or value is None or isinstance(value, str):
        return value
    if isinstance(value, (int, float)):
        number = round(float(value), places)
        if number == 0:
            return 0
        if number == int(number) and abs(number) < 1e9:
            return int(number)
        return number
    if isinstance(value, dict):
        return {key: clean(item, places) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [clean(item, places) for item in value]
    raise TypeError("cannot write %r as JSON" % (value,))


def _flat(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def _dump(value, indent, out):
    flat = _flat(value)
    if not isinstance(value, (dict, list)) or len(flat) + indent <= LINE_WIDTH or not value:
        out.append(flat)
        return
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        out.append("{\n")
        for i, (key, item) in enumerate(value.items()):
            out.append(pad + json.dumps(key, ensure_ascii=False) + ": ")
            _dump(item, indent + 2, out)
            out.append(",\n" if i + 1 < len(value) else "\n")
        out.append(" " * indent + "}")
    else:
        out.append("[\n")
        for i, item in enumerate(value):
            out.append(pad)
            _dump(item, indent + 2, out)
            out.append(",\n" if i + 1 < len(value) else "\n")
        out.append(" " * indent + "]")


def dumps(value):
    """The text of `value` (already cleaned or not), ending with a newline."""
    out = []
    _dump(clean(value), 0, out)
    return "".join(out) + "\n"
