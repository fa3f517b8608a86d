"""Reads an SVG sheet and turns each of its sprites into a self-contained SVG document."""

import copy
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass

from jobs import BakeError

SVG = "http://www.w3.org/2000/svg"
DEFAULT_DENSITY = "1.6"
DEFAULT_PAINT = {"stroke-width": "4", "stroke-linecap": "round", "stroke-linejoin": "round", "text-anchor": "middle"}


@dataclass
class Sprite:
    name: str
    markup: str  # everything that goes inside the <svg> element
    density: float
    box: list
    slice: list
    anchors: dict


def numbers(text):
    return [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text or "")]


def whole_outline(half):
    """The closed outline of which the path `half` is the right side."""
    if re.search(r"[^MLQC\d\s,.-]", half):
        raise BakeError(f'data-half takes absolute M, L, Q and C only: "{half}"')
    values = numbers(half)
    points = list(zip(values[::2], values[1::2]))
    degrees = []
    for command, arguments in re.findall(r"([LQC])([^LQC]*)", half):
        degree = "LQC".index(command) + 1
        degrees += [degree] * (len(numbers(arguments)) // (2 * degree))
    way_back = iter(reversed(points[:-1]))
    for degree in reversed(degrees):
        half += "LQC"[degree - 1] + " ".join(f"{-x:g} {y:g}" for _, (x, y) in zip(range(degree), way_back))
    return half + "Z"


def turn_into_group(element):
    """Makes `element` a group that keeps its identity, paint and transform, and returns its bare geometry."""
    geometry = {"d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r", "points", "href"}
    shape = ET.Element(element.tag, {key: element.attrib.pop(key) for key in geometry & set(element.attrib)})
    shape.attrib = dict(sorted(shape.attrib.items()))
    element.tag = "g"
    return shape


def shade(element, clip_id):
    dx, dy = numbers(element.attrib.pop("data-shade"))
    shape, *markings = list(element) if element.tag == "g" else [turn_into_group(element)]
    del element[:]
    ET.SubElement(element, "clipPath", id=clip_id).append(shape)

    def paint(parent, **attributes):
        layer = copy.deepcopy(shape)
        layer.attrib.pop("id", None)
        ET.SubElement(parent, "g", attributes).append(layer)

    inside = ET.SubElement(element, "g", {"clip-path": f"url(#{clip_id})"})
    lit = {"transform": f"translate({-dx:g} {-dy:g})", "stroke": "none"}
    if markings:
        paint(inside, stroke="none")
        inside.extend(markings)
        inside = ET.SubElement(inside, "g", {"class": "tint"})
        lit["fill"] = "#fff"
    paint(inside, fill="currentColor", stroke="none")
    paint(inside, **lit)
    paint(element, fill="none")


def mirror(parent, element, element_id):
    """Replaces `element` by a group of it and its mirror image, which takes over its names."""
    del element.attrib["data-mirror"]
    names = [key for key in element.attrib if key == "id" or key.startswith("data-")]
    pair = ET.Element("g", {key: element.attrib.pop(key) for key in names})
    element.set("id", element_id)
    pair.extend([element, ET.Element("use", href=f"#{element_id}", transform="scale(-1 1)")])
    parent[list(parent).index(element)] = pair


def parse(path):
    """The file's tree without namespaces, with the drawing shorthands written out."""
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise BakeError(f"{path}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{SVG}}}")
        element.tail = None
        if element.attrib.pop("data-half", None) is not None:
            element.set("d", whole_outline(element.get("d")))
    prefix = f"{path.parent.name}-{path.stem}"
    for index, element in enumerate(root.findall(".//*[@data-shade]")):
        shade(element, f"{prefix}-clip-{index}")
    pairs = [(parent, child) for parent in root.iter() for child in parent if "data-mirror" in child.attrib]
    for index, (parent, child) in enumerate(pairs):
        mirror(parent, child, f"{prefix}-side-{index}")
    return root


class Sheet:
    """One SVG file together with what it takes over from other files."""

    def __init__(self, path, art_dir):
        self.path = path
        self.name = path.relative_to(art_dir).with_suffix("").as_posix()
        self.palette = (art_dir / "_palette.css").read_text()
        self.styles, self.roles, self.shapes, self.drawings = [], {}, {}, {}
        self.paint = dict(DEFAULT_PAINT)
        self.density = DEFAULT_DENSITY
        self._take(art_dir / "_shared.svg")
        self._take(path)

    def _take(self, path, with_sprites=True):
        root = parse(path)
        for source in root.get("data-borrow", "").split():
            self._take(path.parent / source, with_sprites=False)
        for source in root.get("data-from", "").split():
            self._take(path.parent / source, with_sprites)
        self.styles += [style.text for style in root.iter("style")]
        self.roles.update(role.split(":") for role in root.get("data-roles", "").split())
        self.shapes.update({element.get("id"): element for element in root.findall(".//*[@id]")})
        if with_sprites:
            self.drawings.update({element.get("data-sprite"): element for element in root.findall("*[@data-sprite]")})
            self.paint.update({key: root.get(key) for key in DEFAULT_PAINT if key in root.attrib})
            self.density = root.get("data-density", self.density)

    def _stylesheet(self):
        css = "\n".join([self.palette, *self.styles])
        for role, material in self.roles.items():
            css, found = re.subn(rf"\.{material}(?=[,{{]|\s+{{)", f".{role},.{material}", css)
            if not found:
                raise BakeError(f'{self.path}: the role "{role}" names no material: "{material}"')
        return css

    def _definitions(self, markup):
        """The markup of every shape that `markup` refers to, directly or not."""
        definitions = ""
        while True:
            text = markup + definitions
            missing = set(re.findall(r'(?:href="|url\()#([^")]+)', text)) - set(re.findall(r' id="([^"]+)"', text))
            if not missing:
                return definitions
            name = min(missing)
            if name not in self.shapes:
                raise BakeError(f'{self.path}: nothing has the id "{name}"')
            definitions += ET.tostring(self.shapes[name], encoding="unicode")

    def sprites(self):
        stylesheet = self._stylesheet()
        for name, drawing in self.drawings.items():
            painted = ET.Element("g", self.paint)
            painted.append(drawing)
            body = ET.tostring(painted, encoding="unicode")
            anchors = (anchor.split(":") for anchor in drawing.get("data-anchors", "").split())
            yield Sprite(
                name=f"{self.name}/{name}",
                markup=f"<style>{stylesheet}</style><defs>{self._definitions(body)}</defs>{body}",
                density=float(drawing.get("data-density", self.density)),
                box=numbers(drawing.get("data-box")),
                slice=numbers(drawing.get("data-slice")),
                anchors={anchor: numbers(point) for anchor, point in anchors},
            )
