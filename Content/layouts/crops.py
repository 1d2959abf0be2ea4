"""One layout a crop: the pictures of its three stages, each shown by the timeline of its name."""

from builder import database

# Puts the pictures of things/crops.py on the field; the view's crop holder is 96 left of and 52 below its middle.
_PLACE = 'at="-4,2" anchor="0,0"'


def build():
    for record in database.records():
        if record.attributes.get("type") == "crop" and record.attributes.get("data_type") != "fruit":
            name = record.attributes["name"]
            yield f"{name}.ccbi", "<node>" + "".join(_stage(f"{name}_{stage}") for stage in range(3)) + "</node>"


def _stage(name):
    return (f'<timeline name="{name}"/>'
            f'<sprite image="{name}.png" {_PLACE} visible="false"><keys timeline="{name}" visible="0: true"/></sprite>')
