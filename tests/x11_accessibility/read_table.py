"""Reads the first transposition's table through AT-SPI, as a screen reader does, and
compares it with the probe's state of the same work; then Tab and the arrow keys must bring
AT-SPI focus events for the table's cells.

    read_table.py PROBE_STATE.json FORM2_CAPTION
"""
import json
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

probe_state, caption = sys.argv[1], sys.argv[2]


def fail(message):
    print("x11 accessibility: " + message, file=sys.stderr)
    sys.exit(1)


def find(root, predicate, depth=0):
    if depth > 12 or root is None:
        return None
    if predicate(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "vic":
                return app
        time.sleep(0.1)
    fail("the program is not on the accessibility bus")


grids = json.load(open(probe_state))["windows"]["Form2"]["grids"]
cells = grids["TransCells"]
column_heads = grids["TransColumnHeads"]
key_cells = grids["TransKeyCells"]
row_heads = grids["TransRowHeads"]
rows = sum(1 for c in row_heads if c["visible"])
columns = sum(1 for c in column_heads if c["visible"])

app = application()
frame = None
for _ in range(50):
    frame = find(app, lambda a: a.name == caption, 0)
    if frame is not None:
        break
    time.sleep(0.1)
if frame is None:
    fail("no frame '%s'" % caption)
table_object = find(frame, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
if table_object is None:
    fail("Form2 shows no table")
table = table_object.queryTable()

# Two head rows (numbers, key digits) over the rows; the row numbers left of the columns.
if (table.nRows, table.nColumns) != (2 + rows, 1 + columns):
    fail("the table has %d x %d cells, the probe shows %d rows and %d columns"
         % (table.nRows, table.nColumns, rows, columns))
places = [(1, 1), (1, 2), (1, columns), (2, 1), (2, 5), (3, 3), (rows // 2, 1), (rows // 2, columns),
          (rows - 1, 2), (rows - 1, columns), (rows, 1), (rows, 2)]
checked = 0
for row, column in places:
    expected = cells[(row - 1) * 50 + (column - 1)]
    cell = table.getAccessibleAt(row + 1, column)
    if not expected["visible"]:
        if cell is not None:
            fail("row %d, column %d is hidden, AT-SPI shows '%s'" % (row, column, cell.name))
        continue
    if cell is None or cell.name != expected["text"]:
        fail("row %d, column %d: AT-SPI '%s', the probe '%s'"
             % (row, column, cell.name if cell else None, expected["text"]))
    checked += 1
for column in (1, columns):
    head = table.getAccessibleAt(0, column)
    key = table.getAccessibleAt(1, column)
    if (head.name, key.name) != (column_heads[column - 1]["text"], key_cells[column - 1]["text"]):
        fail("the heads of column %d are '%s' '%s'" % (column, head.name, key.name))
if checked < 10:
    fail("only %d of the cells read were shown" % checked)
print("x11 accessibility: Form2's table %d x %d, %d cells as the probe shows them"
      % (table.nRows, table.nColumns, checked))

# Tab until the table has the focus, then Right and Down: each must bring a focus event
# for the cell the probe shows there.
focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
        focused.append(event.source.name)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption],
                        capture_output=True, text=True).stdout.split()
if not window:
    fail("no X window '%s'" % caption)
subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=False)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)


tabs = [0]


def tab_to_table():
    # Tab until a cell has the focus, then one step right and one down.
    if focused:
        keys("Right")
        GLib.timeout_add(500, lambda: (keys("Down"), False)[1])
        GLib.timeout_add(1200, lambda: (pyatspi.Registry.stop(), False)[1])
        return False
    if tabs[0] >= 30:
        pyatspi.Registry.stop()
        return False
    tabs[0] += 1
    keys("Tab")
    return True


GLib.timeout_add(400, tab_to_table)
pyatspi.Registry.start()
if not focused:
    fail("%d times Tab never focused a cell of the table" % tabs[0])
expected = [cells[0]["text"], cells[1]["text"], cells[51]["text"]]
if focused[-3:] != expected:
    fail("the focus events named %s, the cells are %s" % (focused, expected))
print("x11 accessibility: %d times Tab, then Right and Down focused the cells %s" % (tabs[0], focused[-3:]))
