"""Compiles rig files into JSON, in world units with y up and angles anticlockwise."""

import copy
import json
import re

from jobs import BakeError, sources

PIXELS_PER_UNIT = 62.5
EASE = re.compile(r"Linear|Step|(In|Out|InOut)(Sine|Quad|Cubic|Back|Elastic|Bounce)")
BONE_CHANNELS = {"x": 1 / PIXELS_PER_UNIT, "y": -1 / PIXELS_PER_UNIT, "rot": -1, "sx": 1, "sy": 1}


def read_lines(path):
    """Yields the place and the words of each line, with included files in their place."""
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = line.split("#")[0].split()
        if words[:1] == ["include"]:
            yield from read_lines(path.parent / words[1])
        elif words:
            yield f"{path}:{number}", words


def options(words):
    return dict(word.partition("=")[::2] for word in words)


def pair(text):
    values = [float(value) for value in text.split(",")]
    return values[0], values[-1]


def offset(point, origin):
    return [(point[0] - origin[0]) / PIXELS_PER_UNIT, (origin[1] - point[1]) / PIXELS_PER_UNIT]


class Rig:
    """One skin of a rig, built up line by line."""

    def __init__(self, sprites):
        self.sprites = sprites
        self.bones = {"root": (None, (0, 0))}
        self.slots, self.looks, self.clips = {}, {}, {}
        self.left_out = set()
        self.current = None

    def read(self, keyword, *arguments):
        if "." in keyword:
            self.track(keyword, arguments)
        elif keyword in ("bone", "slot", "look", "clip", "event"):
            getattr(self, keyword)(*arguments)
        elif keyword != "skins":
            raise ValueError(f'unknown keyword "{keyword}"')

    def known_bone(self, name):
        if name not in self.bones:
            raise ValueError(f'no bone "{name}" so far')
        return name

    def known_sprite(self, name):
        if name not in self.sprites:
            raise ValueError(f'no sprite "{name}"')
        return name

    def bone(self, name, parent, x, y):
        self.bones[name] = (self.known_bone(parent), (float(x), float(y)))

    def slot(self, name, bone, sprite, *rest):
        if "optional" in rest and sprite not in self.sprites:
            self.left_out.add(name)
        else:
            self.slots[name] = (self.known_bone(bone), self.known_sprite(sprite), options(rest))

    def look(self, bone, target, reach_x, reach_y):
        reach = [float(reach_x) / PIXELS_PER_UNIT, float(reach_y) / PIXELS_PER_UNIT]
        self.looks[self.known_bone(bone)] = (self.known_bone(target), reach)

    def clip(self, name, length, *rest):
        settings = options(rest)
        tracks = copy.copy(self.clips[settings["from"]]["tracks"]) if "from" in settings else {}
        self.current = {"length": float(length), "ambient": "ambient" in settings, "tracks": tracks, "events": []}
        self.clips[name] = self.current

    def event(self, time, name):
        self.current["events"].append([float(time), name])

    def track(self, heading, keys):
        targets, channel = heading.rsplit(".", 1)
        for target in targets.split(","):
            if channel in ("alpha", "sprite") and target not in self.slots:
                if target not in self.left_out:
                    raise ValueError(f'no slot "{target}"')
                continue
            if channel not in ("alpha", "sprite"):
                self.known_bone(target)
            for single in ("sx", "sy") if channel == "scale" else (channel,):
                parsed = [self.key(single, *key.split(":")) for key in keys]
                if not parsed or any(a[0] > b[0] for a, b in zip(parsed, parsed[1:])):
                    raise ValueError("a track needs keys, in order of time")
                self.current["tracks"][target, single] = parsed

    def key(self, channel, time, value, ease="InOutSine"):
        if channel == "sprite":
            return [float(time), self.known_sprite(value), "Step"]
        if not EASE.fullmatch(ease):
            raise ValueError(f'unknown ease "{ease}"')
        return [float(time), float(value) * (1 if channel == "alpha" else BONE_CHANNELS[channel]), ease]

    def bone_order(self):
        """The bones' names, parents before children."""

        def depth(name):
            return 0 if name == "root" else 1 + depth(self.bones[name][0])

        return sorted(self.bones, key=depth)

    def to_json(self):
        bones, slots = self.bone_order(), list(self.slots)

        def bone(name):
            parent, joint = self.bones[name]
            position = offset(joint, self.bones[parent][1]) if parent else [0, 0]
            return {"name": name, "parent": bones.index(parent) if parent else -1, "position": position}

        def slot(name, on, sprite, settings):
            return {
                "name": name,
                "bone": bones.index(on),
                "sprite": sprite,
                "position": offset(pair(settings.get("at", "0")), self.bones[on][1]),
                "rotation": -float(settings.get("rot", 0)),
                "scale": pair(settings.get("scale", "1")),
                "alpha": float(settings.get("alpha", 1)),
                "order": int(settings.get("order", 0)),
            }

        def track(target, channel, keys):
            return {"target": (bones if channel in BONE_CHANNELS else slots).index(target), "channel": channel, "keys": keys}

        def clip(name, data):
            tracks = [track(*heading, keys) for heading, keys in data["tracks"].items()]
            return {**data, "name": name, "tracks": tracks, "events": sorted(data["events"])}

        return {
            "bones": [bone(name) for name in bones],
            "slots": [slot(name, *data) for name, data in self.slots.items()],
            "looks": [
                {"bone": bones.index(name), "target": bones.index(target), "reach": reach}
                for name, (target, reach) in self.looks.items()
            ],
            "clips": [clip(name, data) for name, data in self.clips.items()],
        }


def compile_skin(lines, skin, sprites):
    rig = Rig(sprites)
    for place, words in lines:
        if words[0].startswith("@"):
            if (skin in words[0].lstrip("@!").split(",")) == words[0].startswith("@!"):
                continue
            words = words[1:]
        try:
            rig.read(*(word.replace("{skin}", skin) for word in words))
        except (KeyError, TypeError, ValueError) as error:
            raise BakeError(f"{place}: {error}") from None
    return rig.to_json()


def bake_rigs(oven, rig_dir, sprites):
    """Returns the names of the baked rigs."""
    names = []
    for path in sources(rig_dir, "*.rig"):
        lines = list(read_lines(path))
        for skin in [skin for _, words in lines if words[0] == "skins" for skin in words[1:]] or [""]:
            names.append((path.relative_to(rig_dir).with_suffix("") / skin).as_posix())
            rig = compile_skin(lines, skin, sprites)
            oven.write(f"rigs/{names[-1]}.json", json.dumps(rig, separators=(",", ":")).encode())
    return names
