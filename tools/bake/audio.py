"""Bakes tunes and synthesiser recipes into Ogg files, and lists their lengths for the engine's catalogue."""

import math
import re
from array import array
from fractions import Fraction

from jobs import BakeError, in_parallel, run, sources

RATE = 44100
SYNTH_RATE = 4 * RATE  # Sawtooth and square waves alias audibly at less.
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_PER_WHOLE_NOTE = 1920

MUSIC_RMS, SOUND_RMS, PEAK_CEILING, SILENCE = -30, -16, -2, -50  # Decibels below full scale.
HEADROOM = 12  # Decibels left free for the sum of a recipe's layers.
LOUDNESS_WINDOW = 0.15  # A sound is as loud as its loudest stretch of this many seconds.
RING_OUT = 0.25  # Seconds for which a jingle outlasts its last note.
EDGE = 0.004  # Seconds in which a sound falls silent, so that it ends without a click.


def amplitude(decibels):
    return 10 ** (decibels / 20)


def rms(samples):
    return math.hypot(*(math.hypot(*samples[at : at + RATE]) for at in range(0, len(samples), RATE))) / len(samples) ** 0.5


def raw(channels):
    """How sox is told of samples in a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def add(mix, samples, start=0):
    mix.extend([0] * (start + len(samples) - len(mix)))
    for at, sample in enumerate(samples, start):
        mix[at] += sample


def fade_out(samples, seconds):
    for remaining in range(count := min(len(samples), round(seconds * RATE))):
        samples[-1 - remaining] *= remaining / count


def with_vibrato(samples, hertz, percent):
    """The samples played in turn faster and slower, by at most `percent`."""
    turn = math.tau * hertz / RATE
    wavering = array("f")
    for at in range(len(samples) - 1):
        whole, part = divmod(at - percent / 100 * (1 - math.cos(at * turn)) / turn, 1)
        wavering.append(samples[int(whole)] * (1 - part) + samples[int(whole) + 1] * part)
    return wavering


def save(folder, samples, channels, gain):
    """Encodes the samples, amplified by `gain` or by as much of it as the peak ceiling allows."""
    gain = min(gain, amplitude(PEAK_CEILING) / max(max(samples), -min(samples)))
    run("sox", "-R", *raw(channels), "-C", 4, folder / "audio.ogg", "vol", gain, stdin=samples.tobytes())
    (folder / "seconds").write_text(f"{len(samples) / channels / RATE:.4f}")


def save_sound(folder, samples, trim=0):
    """Cuts the silence off both ends and brings the sound to the common loudness, changed by `trim` decibels."""
    floor = max(map(abs, samples), default=0) * amplitude(SILENCE)
    audible = [at for at, sample in enumerate(samples) if abs(sample) > floor]
    if not audible:
        raise BakeError("it is silent")
    samples = samples[max(0, audible[0] - 1) : audible[-1] + 1]
    fade_out(samples, EDGE)
    window = round(LOUDNESS_WINDOW * RATE)
    loudness = max(rms(samples[at : at + window]) for at in range(0, max(1, len(samples) - window), window // 8))
    save(folder, samples, 1, amplitude(SOUND_RMS + trim) / loudness)


class Tune:
    """A piece in ABC notation, turned into a MIDI file in `folder`."""

    def __init__(self, folder, text):
        tempo = re.search(r"^Q:(\d+/\d+)=(\d+)$", text, re.MULTILINE)
        metre = re.search(r"^M:(\d+/\d+)$", text, re.MULTILINE)
        if not tempo or not metre:
            raise BakeError('it needs a tempo and a metre, written like "Q:1/4=120" and "M:4/4"')
        whole_note = 60 / (Fraction(tempo[1]) * int(tempo[2]))
        self.bar_seconds = Fraction(metre[1]) * whole_note

        self.midi = folder / "tune.mid"
        (folder / "tune.abc").write_text(text)
        report = run("abc2midi", folder / "tune.abc", "-o", self.midi).decode()
        if complaints := re.findall(r"^.*(?:warning|error).*$", report, re.MULTILINE | re.IGNORECASE):
            raise BakeError("\n".join(complaints))

        notes = run("midi2abc", "-f", self.midi, "-midigram").decode()
        last_ticks = {track: int(end) for end, track in re.findall(r"^\d+ (\d+) (\d+) \d+ \d+ \d+", notes, re.MULTILINE)}
        if not last_ticks:
            raise BakeError("it has no notes")
        self.voice_ends = [ticks * whole_note / TICKS_PER_WHOLE_NOTE for ticks in last_ticks.values()]  # Seconds.

    def play(self, channels):
        """The samples, which go on until the last echo has died away."""
        wave = self.midi.with_suffix(".wav")
        room = ["-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.6", "--chorus=0"]
        run("fluidsynth", "-niq", *room, "-r", RATE, "-O", "float", "-F", wave, SOUND_FONT, self.midi)
        samples = array("f", run("sox", wave, *raw(channels), "highpass", 40))
        wave.unlink()
        return samples


def bake_music(folder, text):
    """A loop of whole bars: what rings on after the last bar is heard under the first."""
    tune = Tune(folder, text)
    bars = sorted({math.ceil(end / tune.bar_seconds) for end in tune.voice_ends})
    if len(bars) > 1:
        raise BakeError(f"its voices end in different bars: {bars}")
    length = 2 * round(bars[0] * tune.bar_seconds * RATE)
    samples = tune.play(channels=2)
    loop = samples[:length]
    add(loop, samples[length:])
    save(folder, loop, 2, amplitude(MUSIC_RMS) / rms(loop))


def bake_jingle(folder, text):
    tune = Tune(folder, text)
    samples = tune.play(channels=1)[: round((max(tune.voice_ends) + RING_OUT) * RATE)]
    fade_out(samples, RING_OUT)
    save_sound(folder, samples)


def bake_recipe(folder, text):
    mix, trim = array("f"), 0
    for number, line in enumerate(text.splitlines(), 1):
        try:
            match line.partition("#")[0].split():
                case []:
                    pass
                case ["loudness", decibels]:
                    trim = float(decibels)
                case ["vibrato", hertz, percent] if float(hertz) > 0 and 0 <= float(percent) < 100:
                    mix = with_vibrato(mix, float(hertz), float(percent))
                case [start, peak, "synth", *effects] if float(start) >= 0:
                    level = ["rate", RATE, "norm", float(peak) - HEADROOM]
                    layer = run("sox", "-R", "-r", SYNTH_RATE, "-n", *raw(1), "synth", *effects, *level)
                    add(mix, array("f", layer), round(float(start) * RATE))
                case _:
                    raise BakeError('expected "START DECIBELS synth ...", "vibrato HERTZ PERCENT" or "loudness DECIBELS"')
        except (BakeError, ValueError) as error:
            raise BakeError(f"line {number}: {error}") from None
    save_sound(folder, mix, trim)


def bake_audio(oven, assets_dir):
    """Returns the length in seconds of every piece of music and every sound, by name."""

    def bake(job):
        recipe, path = job
        source = path.relative_to(assets_dir)
        try:
            folder = oven.bake(recipe, path.read_text())
        except BakeError as error:
            raise BakeError(f"{source}: {error}") from None
        name = source.with_suffix("").as_posix()
        oven.copy(f"audio/{name}.ogg", folder / "audio.ogg")
        return name, float((folder / "seconds").read_text())

    kinds = [(bake_music, "music", "*.abc"), (bake_jingle, "sounds", "*.abc"), (bake_recipe, "sounds", "*.sox")]
    jobs = [(recipe, path) for recipe, folder, pattern in kinds for path in sources(assets_dir / folder, pattern)]
    return dict(in_parallel(bake, jobs))
