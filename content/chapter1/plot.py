"""The first chapter of the story: the street, the garden and the manor's front, over three days (see README.md).
content/chapter1/story.py reads it and writes the chapter's content."""


def T(en, ru, de, es, fr):
    return {"en": en, "ru": ru, "de": de, "es": es, "fr": fr}


# The view of a scene glides back to the map in its last second; whatever is said last is over before that, so that no
# bubble is left hanging at the screen's edge while the manor slides away under it.
LAST_WORDS_CLEAR = 1.2
# How long a stage waits at most for its companions to come up, once they are near, before the talk begins.
COMING_UP = 1.0
# A stage's people come up from where the map left them: they set off as it opens and the talk waits for them from
# this time on, by when a call-out (calls_out) has begun.
WALKED_UP = 1.2
# How long the hero holds up a long cast, as long as the spell's sound.
LONG_CAST_SECONDS = 2.0


def closing(s, level=None):
    """How a stage ends: the camera glides back once the last words are read, or the stage goes on in a level (the
    player's next, which a character has just asked her to try), which leaves the map as the scene's end would."""
    if level is None:
        s.wait(LAST_WORDS_CLEAR)
    else:
        s.level(level)
        # The view's glide back falls after the level clip, which the scene never plays past.
        s.wait(LAST_WORDS_CLEAR)


# The levels that two stages go on in: the player's next level when she comes to them, having won each level once on
# her first try (the first chapter's hedge, the second chapter's tall shelf in the hall).
HEDGE_LEVEL = 14
SHELF_LEVEL = 37


# How much wider than its people's view a spot's whole picture may take the view before the talk is held closer.
WHOLE_PIECE_WIDER = 8


def view_of(story, area):
    """How close a scene's camera comes: two speakers and their spot, or a small room whole."""
    return story.ROOM_ZOOM if area in story.WHOLE_ROOMS else story.CLOSE_ZOOM


def renovation(s, story, spot, companions, lines, spell, reaction, before=None, after=None, zoom=None, then=None,
               during=None, coming=(), level=None, places=None, lift=0.0, long_cast=False, also=(), in_sight=None):
    """A stage that renovates a spot: the camera goes to it, the hero and her companions walk up and talk, she casts,
    the player picks the look, the new look glows and somebody says what they think of it. then: what happens after
    the talk and before the spell; during: what happens while the player picks; coming: companions who come from
    far away, whom the scene does not wait for (before must wait for them to arrive); level: the level that the stage
    goes on in, once somebody has asked her to try it; places: where the hero and her companions stand, as (area, cell),
    when the cells nearest the spot show them badly; lift: how far above the middle of them all the camera looks, for
    a tall spot whose people stand round its foot; long_cast: she holds the spell up with her staff a while, in a
    swirl of light; also: other cells, as (area, cell), that change in the scene and that the view takes in; in_sight:
    the talk is framed clear of the dialog's portraits, by talk_in_sight with these options. A light that is lit
    flares."""
    area = story.area_of_spot(spot)
    cell = story.AREAS[area]["spots"][spot]
    walkers = ["Player"] + list(companions)
    whole_view = None
    stands = places or [(area, place) for place in story.stands_near(area, cell, len(walkers))]
    points = [story.world(area, cell)] + [story.world(*stand) for stand in stands]
    middle = [round(sum(p[0] for p in points) / len(points), 3), round(sum(p[1] for p in points) / len(points), 3)]
    view = zoom or view_of(story, area)
    if area in story.WHOLE_ROOMS:
        middle = story.room_middle(area)
    else:
        middle[1] = round(middle[1] + lift, 3)
        if also:
            # The view looks at the middle of all that it takes in, side to side, and as close as they allow.
            others = points[1:] + [story.world(*place) for place in also]
            reach = [p[0] - 1.0 for p in others] + [p[0] + 1.0 for p in others]
            middle[0] = round((min(reach) + max(reach)) / 2, 3)
            points = points + [story.world(*place) for place in also]
            view = story.fitting(zoom or view_of(story, area), middle, points[0], points[1:])
        whole = story.framed(view, middle, points[0], points[1:], story.spot_box(area, spot))
        close = story.fitting(view, middle, points[0], points[1:])
        # A piece much larger than its people (a path, the pond, a carpet) is seen whole as its look is chosen and
        # goes on; they talk closer.
        if whole[1] > close + WHOLE_PIECE_WIDER:
            whole_view = whole
        else:
            middle, view = whole
    walk_up(s, story, view if whole_view is None else close, middle, walkers, stands)
    # Nobody talks to one who is not there yet: the scene waits for them a moment more only, so that one held up on the
    # way never leaves it standing. The talk begins as the last of them comes up; those who come from farther (coming)
    # join the others during it.
    s.arrive(*[who for who in walkers if who not in coming], longest=COMING_UP)
    for who in walkers:
        if who not in coming:
            s.face(who, points[0])
    if before:
        before(s)
    if lines:
        talk_in_sight(s, story, lines, **in_sight) if in_sight is not None else s.dialog(lines)
    if then:
        then(s)
    casts(s, story, spot, spell, MANNERS.get(spot, Manner()), whole_view, long_cast, during=during)
    # The reaction comes a beat later and is read before the scene goes on; where nobody says a word, the new look
    # stands as long in its glow.
    if reaction:
        who, emoji, texts = reaction
        s.bubble(who, emoji, texts, at=s.time + REACTION_BEAT)
    s.wait(REACTION_BEAT + REACTION_READ)
    if after:
        after(s)
    closing(s, level)


class Manner:
    """How a spell goes, by what it mends and who is there: a small thing is mended at a flick, a big one builds.
    gesture: the hero's hand (0 points, 1 sweeps, 2 raises it); cast: how long she holds it; takes: from her gesture to
    the change; misses: whether a first try fizzles and she tries again; parts: the seconds between the pieces that
    take the look one after another (the spots that follow it); glow_after: how long the new look stands before its glow
    comes up; pulses: how many times the glow comes up, spreading; answer: when the scene goes on to its reaction, from
    the change (before the glow, into it, or once it has spread); wand: Tilly waves her own wand at it as the hero casts."""

    def __init__(self, gesture=2, cast=1.2, takes=0.8, misses=False, parts=0.0, glow_after=0.0, pulses=1, answer=0.0,
                 wand=False):
        self.gesture, self.cast, self.takes, self.misses, self.parts = gesture, cast, takes, misses, parts
        self.glow_after, self.pulses, self.answer, self.wand = glow_after, pulses, answer, wand


# How long a first try that fizzles lasts, and the breath she takes before the second.
MISSED_CAST = 0.7
TRIED_AGAIN = 0.6
# Tilly's own little spell at the spot, as the hero's begins: her wand's sparkle, in her colour.
WAND_SPARKLE = 1.0
WAND_COLOUR = "#ffb0d8"
# The beat before the reaction to a new look, and how long it is read before the scene goes on.
REACTION_BEAT = 0.4
REACTION_READ = 3.2
# A glow that spreads comes up on the spot in short pulses before its full one.
PULSE_SECONDS = 0.9
PULSE_COLOUR = "#fff2c8"

# The manner of each spot's spell, where it is not the plain one: small things are mended at a flick, big ones build,
# a stubborn one takes a second try, and where Tilly is at hand she joins in with her wand.
MANNERS = {
    # The first spell of the story: it fizzles, and the second try lights the lantern.
    "street_lantern_east": Manner(misses=True, takes=1.0, glow_after=0.2, answer=0.3),
    "street_crates": Manner(gesture=0, cast=0.7, takes=0.4, answer=0.2),
    "street_crate": Manner(gesture=1, cast=1.0, takes=0.6, glow_after=0.3, answer=0.9),
    # Tilly tried first and only made it sparkle: she waves at it again with the hero.
    "street_bench": Manner(gesture=1, takes=1.4, wand=True, answer=0.6),
    "street_sign": Manner(gesture=0, cast=0.8, takes=0.5, glow_after=0.2, answer=1.1),
    # The lamp across the road catches a moment after the lantern.
    "street_lantern_west": Manner(takes=1.5, parts=0.8, wand=True, answer=1.2),
    "garden_gate": Manner(cast=1.4, takes=1.0, pulses=2, answer=1.1),
    "garden_path": Manner(gesture=1, cast=1.4, takes=1.0, pulses=3, answer=1.4),
    # Tilly cannot wait for the glow.
    "garden_lantern_gate": Manner(gesture=0, cast=0.9, takes=0.6, glow_after=1.2, answer=0.0),
    "garden_lantern_house": Manner(takes=1.1, answer=0.7),
    "garden_bed_west": Manner(gesture=1, takes=0.9, glow_after=0.3, pulses=2, answer=1.6),
    "garden_bed_east": Manner(gesture=1, cast=1.0, takes=0.7, answer=0.5),
    "garden_hedge": Manner(misses=True, gesture=1, takes=0.9, glow_after=0.3, answer=0.8),
    "garden_planter": Manner(gesture=0, cast=0.9, takes=0.5, answer=0.9),
    "garden_bench": Manner(gesture=1, takes=1.2, glow_after=0.9, answer=0.1),
    # The three windows of the front take the look one after another.
    "facade_window_west": Manner(takes=1.0, parts=0.6, glow_after=1.2, answer=1.5),
    "facade_door": Manner(cast=1.8, takes=1.0, glow_after=0.2, pulses=3, answer=0.8),
    "courtyard_lantern": Manner(takes=1.0, glow_after=0.1, answer=0.5),
    "pond_lantern": Manner(gesture=0, cast=0.8, takes=0.6, glow_after=0.6, answer=0.1),
    "courtyard_fountain": Manner(cast=1.6, takes=1.5, pulses=3, answer=1.9),
    "pond_water": Manner(gesture=1, cast=1.5, takes=1.2, pulses=2, answer=1.3),
    "pond_bench": Manner(gesture=1, cast=1.0, takes=0.7, glow_after=0.5, answer=0.7),
    "courtyard_planter": Manner(gesture=0, takes=1.3, wand=True, answer=0.3),
    "courtyard_statue": Manner(cast=1.6, takes=1.2, glow_after=0.5, pulses=2, answer=1.0),
    # The greenhouse door is stuck, and so is the first spell.
    "greenhouse_door": Manner(misses=True, gesture=0, takes=0.7, answer=0.6),
    # The second pane follows the first, and Tilly's wand helps with both.
    "greenhouse_pane_north": Manner(takes=1.4, parts=0.7, wand=True, glow_after=0.4, answer=1.0),
    "greenhouse_table": Manner(gesture=0, cast=0.8, takes=0.5, glow_after=0.8, answer=0.2),
    "greenhouse_bench": Manner(gesture=1, takes=0.9, answer=0.4),
    "greenhouse_crates": Manner(gesture=0, cast=0.7, takes=0.3, answer=0.8),
    "greenhouse_plant": Manner(gesture=1, cast=1.6, takes=1.3, pulses=3, answer=2.0),
    "hall_lamp": Manner(takes=1.0, glow_after=0.2, answer=0.2),
    "hall_candles": Manner(gesture=0, cast=0.6, takes=0.3, answer=0.6),
    # The old fireplace catches, and its fire spreads.
    "hall_fireplace": Manner(takes=0.6, pulses=2, answer=0.2),
    "hall_armchair": Manner(gesture=1, cast=1.0, takes=0.6, glow_after=0.4, answer=1.0),
    "hall_clock": Manner(gesture=1, takes=0.9, glow_after=0.2, answer=1.3),
    "hall_shelf": Manner(gesture=0, cast=0.8, takes=0.5, answer=0.5),
    "hall_table": Manner(gesture=1, takes=0.9, glow_after=0.4, answer=0.4),
    # The carpet rolls out down the hall in a glow that runs along it, and they do not wait for it to end.
    "hall_carpet": Manner(gesture=1, cast=1.6, takes=0.9, pulses=3, answer=0.3),
    "library_shelf_west": Manner(gesture=0, cast=0.9, takes=0.6, answer=0.3),
    "library_shelf_middle": Manner(gesture=1, takes=1.3, wand=True, glow_after=0.2, answer=1.1),
    "library_shelf_east": Manner(gesture=1, takes=1.0, glow_after=0.6, answer=0.8),
    "library_fireplace": Manner(takes=1.0, pulses=2, answer=0.6),
    "library_desk": Manner(takes=1.3, glow_after=0.3, answer=0.5),
    "library_armchair": Manner(gesture=1, cast=1.0, takes=0.8, glow_after=0.7, answer=1.4),
    "library_rug": Manner(gesture=1, takes=1.1, pulses=2, answer=0.9),
    # Each candle takes its flame, and the lamps round the room one after another.
    "secret_candles": Manner(gesture=0, cast=0.7, takes=0.4, parts=0.5, answer=0.6),
    "secret_crates": Manner(gesture=0, takes=0.6, glow_after=0.6, answer=0.2),
    "secret_shelf": Manner(takes=1.4, glow_after=0.1, answer=1.0),
    "secret_chest": Manner(cast=1.8, takes=0.8, glow_after=0.3, pulses=3, answer=0.6),
}


def casts(s, story, spot, kind, manner, whole_view=None, long_cast=False, colour="#ffe6b8", during=None):
    """The hero casts at the spot in its manner, the player picks its look, and the new look glows; a light that is
    lit flares. The scene goes on from the moment of the first reaction; the time of the change is given back.
    whole_view: the view that shows a large piece whole for its change; during: what happens while the player picks."""
    start = s.time
    if manner.misses:
        # A first try fizzles: the spell sputters out at her hand, and she shakes it off and tries again.
        s.cast("CastError", seconds=MISSED_CAST, gesture=0)
        s.sound("object_magic", 0.8, 0.35, at=start + 0.2)
        s.marker("Player", "PlayAnimation", "MissCast", at=start + MISSED_CAST)
        s.wait(MISSED_CAST + TRIED_AGAIN)
    if manner.wand and "Tilly" in s.places:
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.sound("object_magic", 1.0, 0.4, at=s.time + 0.2)
        glowing, s.time = s.time, s.time + 0.2
        s.glow(spot, WAND_COLOUR, WAND_SPARKLE)
        s.time = glowing
    if long_cast:
        s.marker("Player", "PlayAnimation", "StartCastLong")
        s.marker("Player", "PlayAnimation", "EndCastLong", at=s.time + LONG_CAST_SECONDS)
    s.cast(kind, seconds=manner.cast, gesture=manner.gesture)
    s.sound("hero_cast_long", 2.0 if manner.takes >= 0.8 else 1.2)
    s.wait(manner.takes)
    if during:
        during(s)
    if whole_view:
        s.camera(*whole_view, blend_in=1.0)
    s.renovate(spot)
    changed = s.time
    if manner.parts:
        # The pieces that follow the spot take its look one after another, each with its own sound.
        links = story.AREAS[story.area_of_spot(spot)]["links"].get(spot, [])
        for order, link in enumerate(links, 1):
            clip = s.tracks[(link, "SetObject")]["clips"][-1]
            clip["start"] = round(changed + order * manner.parts, 2)
            clip["end"] = round(clip["start"] + 0.5, 2)
            s.sound("object_magic", 1.0, 0.5, at=clip["start"])
    s.sound("object_magic", 1.8, 0.8)
    s.time = changed + manner.glow_after
    for pulse in range(manner.pulses - 1):
        s.glow(spot, PULSE_COLOUR, PULSE_SECONDS)
        s.wait(PULSE_SECONDS)
    s.glow(spot, colour)
    if any(word in spot for word in ("lantern", "lamp", "candles")):
        s.burst(spot, at=s.time - 0.4)
        s.sound("object_firework", 1.6, 0.5, at=s.time - 0.3)
    s.time = changed + manner.answer
    return changed


def clear_of_the_window(s, story, area, cells, shift, zoom=46):
    """Before a talk whose people stand where the dialog window shows its portraits (at the picture's sides) or the
    card of a task that a line hands the hero (over the middle of the picture, a little below it): the view glides to
    take them in from a little further off, its middle moved by shift from theirs, so that each of them stands clear of
    the portraits and the card, which shows on the ground among them, on a narrow screen and a wide one. Gives back
    the view that it left, for the scene to glide back to once the window has gone."""
    left = s.view()
    middle = story.framing(area, cells)
    s.camera([round(middle[0] + shift[0], 3), round(middle[1] + shift[1], 3)], zoom, blend_in=0.8)
    return left


# Where the dialog window's portraits stand, as a share of the screen's width from its edge (the same on a wide screen
# and a narrow one, whose canvas is as wide): the first speaker of a side, and each one after it; and how far either
# side of a place a figure reaches, in world units.
PORTRAIT_REACH = 0.25
PORTRAIT_SLOT = 0.13
FIGURE_REACH = 0.5
# The screens that a talk is framed for, by their width to their height.
SCREEN_SHAPES = (16 / 9, 4 / 3)


def clear_of_the_portraits(s, story, lines, reach=None):
    """Before a dialog whose speakers would stand under its portraits: the view glides sideways, and draws back only as
    far as it must, so that on a wide screen and a narrow one each of them stands between the portraits of the left
    side and those of the right (the hero's on the left, the others' on the right). reach: the shares of the screen's
    width that the window covers from its left and right edges, when something other than the portraits stands there.
    Gives back the view that it left, for the scene to glide back to once the window has gone; nothing when they stand
    clear already."""
    speakers = []
    for who in (line[0] for line in lines):
        if who not in speakers:
            speakers.append(who)
    left = [who for who in speakers if who == "Player"] or speakers[:1]
    right = [who for who in speakers if who not in left]
    if reach is None:
        reach = tuple(PORTRAIT_REACH + PORTRAIT_SLOT * (len(side) - 1) if side else 0.0 for side in (left, right))
    xs = [story.world(*s.places[who])[0] for who in speakers]
    low, high = min(xs) - FIGURE_REACH, max(xs) + FIGURE_REACH
    clip = s.tracks[("Camera", "Camera")]["clips"][-1]
    (x, y), zoom = s.view()

    def places_for(zoom):
        # The view's middles that keep them inside the room between the portraits, on every screen.
        first, last = float("-inf"), float("inf")
        for shape in SCREEN_SHAPES:
            width = 2 * zoom / 10 * shape
            first = max(first, high - (0.5 - reach[1]) * width)
            last = min(last, low - (reach[0] - 0.5) * width)
        return first, last

    first, last = places_for(zoom)
    if first <= x <= last:
        return None
    while first > last:
        zoom += 1
        first, last = places_for(zoom)
    middle = [round(min(max(x, first), last), 3), y]
    if clip["start"] == s.time and clip["blendIn"] > 0:
        # The scene has just begun a glide of its own for the talk (clear_of_the_window), and glides back itself: that
        # glide goes to this framing instead. A second glide begun at the same moment would not end before the talk
        # holds the scene, and would go on once the talk was over.
        s.reframe(middle, zoom)
        return None
    s.camera(middle, zoom, blend_in=0.8)
    return [x, y], clip["zoom"]


def talk_in_sight(s, story, lines, reach=None, back=True, **dialog):
    """A dialog whose speakers the view takes in clear of its portraits (clear_of_the_portraits), gliding back to
    where it was once the window has gone, unless the scene ends on the talk (back)."""
    left = clear_of_the_portraits(s, story, lines, reach)
    s.dialog(lines, **dialog)
    if left and back:
        s.camera(*left, blend_in=0.8)


def walk_up(s, story, zoom, middle, walkers, stands):
    """How a stage opens: the view cuts to its spot, where its people come up the last steps (whoever was far off is set
    down a few steps away under the cut), while the scene goes on to WALKED_UP, and there waits for them to arrive."""
    s.camera(middle, zoom, blend_in=0)
    for who, stand in zip(walkers, stands):
        s.send(who, *stand, at=0.0, near=story.WAITS_THERE if who in s.callers else story.WALK_UP)
    s.wait(WALKED_UP)


def story_beat(s, story, area, cell, companions, lines, before=None, after=None, zoom=None, level=None, places=None,
               in_sight=None):
    """A stage with no spot to renovate: the people of the manor meet at a cell and the story moves on. places: the
    cells of the area where the hero and her companions stand, when the nearest show them badly (behind a piece of
    furniture, or one at the screen's edge); in_sight: the talk is framed clear of the dialog's portraits, by
    talk_in_sight with these options."""
    walkers = ["Player"] + list(companions)
    places = places or story.stands_near(area, cell, len(walkers))
    if len(places) != len(walkers):
        raise SystemExit("a meeting at %s %s has %d places for %d people" % (area, cell, len(places), len(walkers)))
    middle = story.framing(area, [cell] + places)
    view = zoom or view_of(story, area)
    if area not in story.WHOLE_ROOMS:
        view = story.fitting(view, middle, story.world(area, cell), [story.world(area, place) for place in places])
    walk_up(s, story, view, middle, walkers, [(area, place) for place in places])
    s.arrive(*walkers, longest=COMING_UP)
    for who in walkers:
        s.face(who, story.world(area, cell))
    if before:
        before(s)
    talk_in_sight(s, story, lines, **in_sight) if in_sight is not None else s.dialog(lines)
    if after:
        after(s)
    s.wait(0.6)
    closing(s, level)


def task_opening(s, story, spot, companions, places=None, waiting=(), from_spot=None, found_at=0.6):
    """A task opens: the view cuts to its spot as the task's chime plays, and the hero and whoever the task needs set
    off for their places by it (the nearest cells, or places), whoever was far off set down a few steps away under the
    cut. waiting: those who are there already, at work, and only step into their places; from_spot: how much closer
    the view first looks at the spot alone, before it draws back and finds its people as they come (from found_at
    on). The scene goes on at once: what happens first, and when the others have come (arrived()), is the opening's
    own. Gives the point of the spot, which they turn to."""
    area = story.area_of_spot(spot)
    cell = story.AREAS[area]["spots"][spot]
    walkers = ["Player"] + list(companions)
    places = places or story.stands_near(area, cell, len(walkers))
    middle = story.framing(area, [cell] + places)
    view = view_of(story, area) + 6
    if area not in story.WHOLE_ROOMS:
        people = [story.world(area, place) for place in places]
        whole = story.framed(view, middle, story.world(area, cell), people, story.spot_box(area, spot))
        close = story.fitting(view, middle, story.world(area, cell), people)
        middle, view = whole if whole[1] <= close + WHOLE_PIECE_WIDER else (middle, close)
    point = story.world(area, cell)
    if from_spot:
        s.camera(point, view - from_spot, blend_in=0)
        s.camera(middle, view, blend_in=1.8, at=found_at)
    else:
        s.camera(middle, view, blend_in=0)
    s.sound("ui_task_appear", 1.5, 0.7, at=0.2)
    s.callers.update(waiting)
    for who, place in zip(walkers, places):
        s.send(who, area, place, at=0.0, near=story.WAITS_THERE if who in waiting else story.WALK_UP)
    return point


def arrived(s, walkers, toward, pause=0.0):
    """The opening waits a moment for whoever is still on the way, and they turn to what they came to see."""
    s.wait(pause)
    s.arrive(*walkers, longest=COMING_UP)
    for who in walkers:
        s.face(who, toward)


def day_begins(s, story, area, view, coming, waiting=()):
    """A day's opening while its title shows: the view (middle, zoom) that the map shows again on and the day's piece;
    waiting, (who, cell): those who are at their places already as the map shows, set down there unseen; coming, (who,
    cell): those who set off from a few steps off as the title goes, and come up as the map shows again. The scene goes
    on from the moment the title has gone: what is seen and said first is the day's own."""
    s.camera(*view, blend_in=0.01)
    s.music("story_scene_music", None, at=0.2, loop=True)
    for who, cell in waiting:
        s.send(who, area, cell, at=0.0, near=story.WAITS_THERE)
    for who, cell in coming:
        s.send(who, area, cell, at=story.DAY_IRIS, near=story.DAY_WALK_UP)
    s.after_title()


def reading_time(text):
    """How long a bubble stays up: long enough for a child to read it aloud, and never so long that the scene stands."""
    return round(min(4.2, max(2.2, 1.4 + len(text) / 28)), 1)


def say(s, who, emoji, texts, seconds=None, pause=0.2):
    """One bubble of an exchange: the next beat follows once it has been read."""
    seconds = seconds or reading_time(texts["en"])
    s.bubble(who, emoji, texts, seconds=seconds)
    s.wait(seconds + pause)


# When a call-out (calls_out) has been read at the latest.
CALLED_OUT_UNTIL = 0.8 + 2.4


def calls_out(s, who, emoji, texts):
    """Whoever waits at the spot says something as the scene opens, while the others are still on their way to it: the
    scene holds on their walk, and the words stay up with it until they have come, and end as the talk's window opens."""
    s.callers.add(who)
    s.bubble(who, emoji, texts, seconds=CALLED_OUT_UNTIL - 0.8, at=0.8)


def busy_at(s, story, who, spot, beats, walk=1.5):
    """An ambient scene where somebody goes over to a spot of their area and busies themselves there, each scene to a
    beat of its own: they set off at once, and every beat comes at its own second of the scene, while they walk or once
    they stand there: (at, "say", emoji, texts, seconds), (at, "sound", name, seconds), or (at, "glow", colour,
    seconds) on the spot. Without a spot, they stay where they are and the beats play there. The scene ends a moment
    after its last beat."""
    if spot:
        area = story.area_of_spot(spot)
        s.walk(who, area, story.stands_near(area, story.AREAS[area]["spots"][spot], 1)[0], seconds=walk)
    end = walk if spot else 0.0
    for at, kind, *rest in beats:
        if kind == "say":
            emoji, texts, seconds = rest
            s.bubble(who, emoji, texts, seconds=seconds, at=at)
        elif kind == "sound":
            name, seconds = rest
            s.sound(name, seconds, 0.6, at=at)
        else:
            colour, seconds = rest
            s.time = at
            s.glow(spot, colour, seconds)
        end = max(end, at + seconds)
    s.time = end + 0.3


def plays(s, target, clip, seconds, at=None, blend=0.2):
    """An object of the map plays one of the chapter's animations (content/chapter1/<clip>.clip.json) for a while, on
    top of what it does by itself, and is left as the animation ends."""
    start = s.time if at is None else at
    s.clip(target, "Animation", {"start": round(start, 2), "end": round(start + seconds, 2), "blendIn": blend,
                                 "clip": "chapter1/" + clip})


def blinks(s, target, dark):
    """A light of the map goes out for moments of the scene, dark: (from, to) in order, and is lit the rest of it, as it
    was, once the scene is over."""
    lit = 0.0
    for start, end in dark:
        s.clip(target, "Activation", {"start": round(lit, 2), "end": round(start, 2)}, endState="Revert")
        lit = end
    s.clip(target, "Activation", {"start": round(lit, 2), "end": None}, endState="Revert")


def ambient_scenes(chapter, story):
    """What the manor's people do by themselves between the tasks of the first chapter, and on into the second. They
    play again and again on the map, so each goes to a beat of its own: one opens on a sound, one on a line said on the
    way, one on somebody standing a moment before they speak."""
    street, garden, court, hall = "01_Street", "01_Area", "05_pond", "02_hall"

    # The broom is heard before he is there: he dusts on his way, and tells the hedge to hold still before he says why.
    chapter.ambient("AmbBertramDustsTheHedge", garden, "Bertram dusts the wild hedge, which does not need it.",
                    lambda s: busy_at(s, story, "Bertram", "garden_hedge", [
                        (0.4, "sound", "object_broom_sweep", 2.4),
                        (1.6, "say", "Sad", T("Hold still, sir. Nearly done.", "Не вертитесь, сударь. Почти готово.",
                                              "Stillhalten, mein Herr. Gleich fertig.", "Quieto, señor. Ya casi está.",
                                              "Ne bougez pas, monsieur. J'ai presque fini."), 2.6),
                        (4.6, "say", "Talk", T("A hedge is only furniture that grew. It deserves a dusting like any other.",
                                               "Живая изгородь — та же мебель, только выросшая. Её тоже надо протирать.",
                                               "Eine Hecke ist auch nur ein Möbelstück, das gewachsen ist. Sie will "
                                               "abgestaubt werden wie jedes andere.",
                                               "Un seto no es más que un mueble que ha crecido. Merece que le quiten el polvo.",
                                               "Une haie n'est qu'un meuble qui a poussé. Elle mérite d'être époussetée, "
                                               "comme n'importe quel meuble."), 3.8),
                    ], walk=1.2), start=106, end=109)

    # Bertram keeps count of the spoons the owl takes, and the count grows with the story, up to the forty of the hoard;
    # each theft goes its own way: he sees it happen, he hears it gone, he is ready for it and it happens anyway.
    def spoon(s, beats):
        for at, who, emoji, texts, seconds in beats:
            if who == "wings":
                s.sound("assistant_fly", seconds, 0.5, at=at)
            else:
                s.bubble(who, emoji, texts, seconds=seconds, at=at)
        s.time = max(at + seconds for at, _, _, _, seconds in beats) + 0.3

    teaspoons = T("Button! Not the teaspoons. Anything but the teaspoons.",
                  "Пуговка! Только не чайные ложки. Что угодно, только не ложки.",
                  "Knopf! Nicht die Teelöffel. Alles, nur nicht die Teelöffel.",
                  "¡Botón! Las cucharillas no. Cualquier cosa menos las cucharillas.",
                  "Bouton ! Pas les petites cuillères. Tout, mais pas les petites cuillères.")
    spoon_counts = [
        ("AmbButtonTakesASpoon", 102, 108, [
            (0.3, "Bertram", "Angry", teaspoons, 3.0),
            (3.5, "owl", "Joy", T("Hoo?", "Угу?", "Huh-huu?", "¿Uh-uh?", "Hou ?"), 1.8),
            (4.0, "wings", None, None, 1.6),
            (5.6, "Bertram", "Sad", T("Five. That makes five.", "Пятая. Уже пятая.", "Der fünfte. Schon der fünfte.",
                                      "Cinco. Ya van cinco.", "Cinq. Ça fait cinq."), 2.6)]),
        ("AmbButtonTakesASpoonAgain", 108, 204, [
            (0.1, "wings", None, None, 1.6),
            (0.7, "owl", "Joy", T("Hoo-hoo!", "Угу-угу!", "Huhu!", "¡Uh-uh-uh!", "Hou-hou !"), 1.4),
            (2.3, "Bertram", "Angry", T("Button! Bring that back. I polished it this morning.",
                                        "Пуговка! Верни сейчас же. Я её утром начистил.",
                                        "Knopf! Bring ihn zurück. Den habe ich heute früh poliert.",
                                        "¡Botón! Devuélvela. La he pulido esta mañana.",
                                        "Bouton ! Rapporte-la. Je l'ai astiquée ce matin."), 3.0),
            (5.9, "Bertram", "Sad", T("Seventeen. I keep a list, you know.",
                                      "Семнадцатая. Я, между прочим, веду список.",
                                      "Der siebzehnte. Ich führe übrigens Buch.",
                                      "Diecisiete. Que lo sepas, llevo una lista.",
                                      "Dix-sept. Je tiens une liste, figure-toi."), 2.8)]),
        ("AmbButtonTakesASpoonYetAgain", 204, 217, [
            (0.9, "Bertram", "Talk", T("Button. I can see you. I can always see you.",
                                       "Пуговка. Я тебя вижу. Я тебя всегда вижу.",
                                       "Knopf. Ich sehe dich. Ich sehe dich immer.",
                                       "Botón. Te estoy viendo. Siempre te veo.",
                                       "Bouton. Je te vois. Je te vois toujours."), 2.8),
            (3.9, "wings", None, None, 1.6),
            (4.3, "owl", "Joy", T("...hoo.", "...угу.", "...huu.", "...uh.", "...hou."), 1.5),
            (6.4, "Bertram", "Sad", T("Thirty-two. I have run out of list.",
                                      "Тридцать вторая. У меня кончился список.",
                                      "Der zweiunddreißigste. Mein Buch ist voll.",
                                      "Treinta y dos. Se me ha acabado la lista.",
                                      "Trente-deux. Ma liste est pleine."), 2.8)]),
    ]
    for name, first, last, beats in spoon_counts:
        chapter.ambient(name, (street, garden, hall, court), "The owl takes another spoon from Bertram's tray.",
                        lambda s, beats=beats: spoon(s, beats), start=first, end=last, chance="Low")

    # He asks at once, and finds them after a long moment's patting of his pockets.
    chapter.ambient("AmbOrrinsSpectacles", (street, garden), "Orrin looks for the spectacles on his nose.",
                    lambda s: busy_at(s, story, "Orrin", None, [
                        (0.5, "say", "Surprise", T("Now where did I leave my spectacles?", "Куда же я подевал очки?",
                                                   "Wo habe ich nur meine Brille gelassen?", "¿Dónde habré dejado mis gafas?",
                                                   "Où ai-je bien pu laisser mes lunettes ?"), 2.8),
                        (4.9, "say", "Joy", T("Ah. On my nose. Where else would a sensible pair be?",
                                              "А, на носу. Где же ещё быть приличным очкам?",
                                              "Ah. Auf meiner Nase. Wo sollte eine anständige Brille auch sonst sein?",
                                              "Ah. En la nariz. ¿Dónde si no iban a estar unas gafas sensatas?",
                                              "Ah. Sur mon nez. Où des lunettes raisonnables seraient-elles, sinon là ?"), 3.4),
                    ]), start=101, chance="Low")

    # Tilly tries her lantern spell on each lantern of the first chapter: the street's asks nicely and winks back, the
    # garden's is rhymed at and sneezes.
    chapter.ambient("AmbTillyPractisesInTheStreet", street, "Tilly asks the street's lantern for a light, and it winks.",
                    lambda s: busy_at(s, story, "Tilly", "street_lantern_west", [
                        (1.3, "say", "Talk", T("Lantern, lantern, shine for me. Please? I said please.",
                                               "Фонарик, фонарик, посвети мне. Ну пожалуйста! Я же сказала «пожалуйста».",
                                               "Laterne, Laterne, leuchte für mich. Bitte? Ich hab doch bitte gesagt.",
                                               "Farolito, farolito, alúmbrame. ¿Por favor? He dicho por favor.",
                                               "Lanterne, lanterne, brille pour moi. S'il te plaît ? J'ai dit s'il te plaît."),
                         3.0),
                        (4.4, "sound", "object_magic", 1.6),
                        (4.4, "glow", "#ffb0d8", 1.4),
                        (5.3, "say", "Joy", T("It winked! It winked at me! That counts as a spell, doesn't it?",
                                              "Подмигнул! Он мне подмигнул! Это ведь считается заклинанием, правда?",
                                              "Sie hat gezwinkert! Sie hat mir zugezwinkert! Das zählt doch als Zauber, oder?",
                                              "¡Me ha guiñado! ¡Me ha guiñado un ojo! Eso cuenta como hechizo, ¿verdad?",
                                              "Elle a cligné ! Elle m'a fait un clin d'œil ! Ça compte comme un sort, hein ?"),
                         3.4),
                    ], walk=1.2), start=104, end=214)
    chapter.ambient("AmbTillyPractisesInTheGarden", garden, "Tilly practises a lantern spell, which sneezes.",
                    lambda s: busy_at(s, story, "Tilly", "garden_lantern_gate", [
                        (1.8, "say", "Talk", T("Sparkle, sparkle, little light...", "Искрись, искрись, огонёчек...",
                                               "Funkel, funkel, kleines Licht...", "Brilla, brilla, lucecita...",
                                               "Brille, brille, petite lumière..."), 2.2),
                        (4.0, "sound", "object_magic", 2.0),
                        (4.0, "glow", "#ffb0d8", 2.2),
                        (5.4, "say", "Surprise", T("Oh. It sneezed again. Lanterns aren't supposed to sneeze.",
                                                   "Ой. Он опять чихнул. Фонари же не должны чихать.",
                                                   "Oh. Sie hat schon wieder geniest. Laternen sollen doch nicht niesen.",
                                                   "Ay. Ha vuelto a estornudar. Los faroles no deberían estornudar.",
                                                   "Oh. Elle a encore éternué. Les lanternes ne sont pas censées éternuer."),
                         3.4),
                    ]), start=107, end=214)

    # Wren plans out loud on her way to the bench, and has her next plan once she stands by it.
    chapter.ambient("AmbWrensBenchPlans", garden, "Wren plans the garden bench, for the sixteenth time.",
                    lambda s: busy_at(s, story, "Wren", "garden_bench", [
                        (0.4, "say", "Talk", T("Plan fifteen: a bench. Plan sixteen: a bench, but greener.",
                                               "План пятнадцать: скамейка. План шестнадцать: скамейка, но зеленее.",
                                               "Plan fünfzehn: eine Bank. Plan sechzehn: eine Bank, aber grüner.",
                                               "Plan quince: un banco. Plan dieciséis: un banco, pero más verde.",
                                               "Plan quinze : un banc. Plan seize : un banc, mais plus vert."), 3.4),
                        (4.4, "say", "Joy", T("Orrin will like sixteen. He always likes the last one.",
                                              "Оррину понравится шестнадцатый. Ему всегда нравится последний.",
                                              "Orrin wird Plan sechzehn mögen. Er mag immer den letzten.",
                                              "A Orrin le gustará el dieciséis. Siempre le gusta el último.",
                                              "Orrin aimera le seize. Il aime toujours le dernier."), 3.0),
                    ], walk=2.0), start=106, end=110)

    # Once the owl has let go of the door key, Bertram keeps it, and polishes it for the door: the shine first, then why.
    chapter.ambient("AmbBertramPolishesTheKey", garden, "Bertram polishes the front door key by the door it opens.",
                    lambda s: busy_at(s, story, "Bertram", "facade_door", [
                        (1.5, "glow", "#ffe6b8", 2.4),
                        (2.6, "say", "Talk", T("Forty years on a hook, and one morning in an owl. A key wants a good polish "
                                               "after that.",
                                               "Сорок лет на крючке и одно утро в клюве у совы. После такого ключ надо "
                                               "начистить.",
                                               "Vierzig Jahre am Haken und ein Morgen im Eulenschnabel. Da hat ein Schlüssel "
                                               "eine gründliche Politur verdient.",
                                               "Cuarenta años en un gancho y una mañana en el pico de una lechuza. Esta llave "
                                               "pide un buen pulido.",
                                               "Quarante ans à un crochet, et une matinée dans un bec de chouette. Cette clé "
                                               "mérite un bon coup de chiffon."), 3.8),
                        (6.7, "say", "Joy", T("There. Once. If the door cannot see its face in it, I shall do it again.",
                                              "Вот. Один раз. Если дверь в нём не увидит своего отражения, начищу ещё.",
                                              "So. Einmal. Wenn sich die Tür nicht darin spiegeln kann, poliere ich ihn "
                                              "noch einmal.",
                                              "Listo. Una vez. Si la puerta no se ve reflejada en ella, la vuelvo a pulir.",
                                              "Voilà. Une fois. Si la porte ne s'y voit pas, je recommence."), 3.2),
                    ], walk=1.3), end=114, after_flag="FrontDoorKeyFound")

    # The broom is heard coming down first, and she speaks once she has her feet again.
    chapter.ambient("AmbWrensLanding", street, "Wren comes down from a broom ride, nearly on her feet.",
                    lambda s: busy_at(s, story, "Wren", None, [
                        (0.0, "sound", "assistant_fly", 2.0),
                        (1.1, "say", "Joy", T("A perfect landing. Nobody look at the hedge.",
                                              "Идеальная посадка. Только на изгородь не смотрите.",
                                              "Eine perfekte Landung. Bitte nicht auf die Hecke schauen.",
                                              "Un aterrizaje perfecto. Que nadie mire el seto.",
                                              "Un atterrissage parfait. Que personne ne regarde la haie."), 3.0),
                    ]), start=106, chance="Low")


def write(chapter, story):
    street, garden = "01_Street", "01_Area"
    ambient_scenes(chapter, story)

    # The view opens close on the far lantern, which flickers by itself, and draws back to find the two coming up to
    # it, Orrin already calling out; it flickers again at her question, as if something in its glass had heard her.
    def far_lantern_flickers(s):
        spot = "street_lantern_west"
        point = task_opening(s, story, spot, ["Orrin"], from_spot=10, found_at=0.5)
        s.wait(0.3)
        s.glow(spot, "#fff2c8", 1.4)
        s.sound("object_magic", 1.2, 0.4)
        s.wait(0.6)
        s.bubble("Orrin", "Surprise", T(
            "There! Did you see? The far lantern flickered, and nobody has lit it for years.",
            "Вот! Видела? Дальний фонарь мигнул, а ведь его годами никто не зажигал.",
            "Da! Hast du das gesehen? Die ferne Laterne hat geflackert, dabei hat sie seit Jahren niemand angezündet.",
            "¡Ahí! ¿Lo has visto? El farol del fondo ha parpadeado, y hace años que nadie lo enciende.",
            "Là ! Tu as vu ? La lanterne du bout a clignoté, et personne ne l'a allumée depuis des années."), seconds=4.0)
        arrived(s, ["Player", "Orrin"], point, pause=0.3)
        s.wait(2.8)
        s.glow(spot, "#ffe6b8", 1.2)
        s.sound("object_magic", 1.0, 0.35)
        s.wait(0.5)
        say(s, "Player", "Surprise", T("Then who is in there?", "Тогда кто же там внутри?", "Wer sitzt denn dann da drin?",
                                       "Entonces, ¿quién hay ahí dentro?", "Alors, qui est là-dedans ?"), pause=0.4)
        closing(s)

    chapter.openings[104] = far_lantern_flickers
    # The cells by the hedge lie one behind another against the house, and the flower bed stands among the next: the
    # hedge's scenes stand Bertram at its near end, on the one cell before it, where he dusts it between its scenes, and
    # the hero and Wren in a row on the open grass beside him, the hero between them, so that Wren, who comes from the
    # beds, never has to pass before her.
    at_the_hedge, beside_bertram, beyond_the_hero = (-1, -9), (-3, -9), (-4, -8)

    # Bertram is at the hedge with his duster before she is: he talks to her over his shoulder as she comes, takes her
    # remark as a compliment to the hedge, and goes back to his dusting.
    def hedge_dusted(s):
        point = task_opening(s, story, "garden_hedge", ["Bertram"], places=[beside_bertram, at_the_hedge],
                             waiting=["Bertram"])
        s.sound("object_broom_sweep", 2.0, 0.6, at=0.1)
        plays(s, "garden_hedge", "HedgeRustles", 2.0, at=0.1)
        arrived(s, ["Player", "Bertram"], point, pause=0.8)
        s.face("Player", story.world(s.places["Bertram"][0], s.places["Bertram"][1]))
        s.wait(2.8)
        # His words, said over his shoulder as she comes, go as hers come rather than stand under them.
        s.bubble("Bertram", "Talk", T("One moment, madam. I have very nearly got the dust off the top of it.",
                                      "Одну минуту, сударыня. Я почти смахнул пыль с верхушки.",
                                      "Einen Augenblick, gnädige Frau. Oben ist sie schon fast staubfrei.",
                                      "Un momento, señora. Ya casi le he quitado el polvo de arriba.",
                                      "Un instant, madame. J'ai presque fini d'en épousseter le haut."),
                 seconds=min(3.6, round(s.time - 0.8, 2)), at=0.8)
        say(s, "Player", "Surprise", T("Bertram... it's a hedge.", "Бертрам... это же живая изгородь.",
                                       "Bertram... das ist eine Hecke.", "Bertram... es un seto.", "Bertram... c'est une haie."),
            pause=0.5)
        say(s, "Bertram", "Talk", T("Even a hedge has its standards, madam.", "Даже у изгороди есть свои приличия, сударыня.",
                                    "Auch eine Hecke muss auf sich halten, gnädige Frau.",
                                    "Hasta un seto tiene su decoro, señora.", "Même une haie a sa dignité, madame."),
            pause=0.0)
        s.sound("object_broom_sweep", 1.8, 0.5, at=s.time - 1.2)
        plays(s, "garden_hedge", "HedgeRustles", 1.8, at=s.time - 1.2)
        s.wait(0.4)
        closing(s)

    chapter.openings[109] = hedge_dusted

    # Wren knocks on the front door as the three come over to it, as she does every morning, in case, and once more
    # for luck; the lamp in the parlour window winks back each time, which she, facing the door, never sees, and
    # Bertram does.
    def door_knocked(s):
        point = task_opening(s, story, "facade_door", ["Bertram", "Wren"])
        s.sound("object_hammer_knock", 1.4, 0.7, at=0.3)
        blinks(s, "HouseLights.Parlour", [(1.6, 1.9), (2.1, 2.4), (5.6, 5.9)])
        s.wait(1.1)
        s.bubble("Wren", "Joy", T("I knock every morning, just in case. It has never once said \"come in\".",
                                  "Я стучу каждое утро, на всякий случай. Она ни разу не сказала «войдите».",
                                  "Ich klopfe jeden Morgen an, man weiß ja nie. Sie hat noch nie „Herein“ gesagt.",
                                  "Llamo todas las mañanas, por si acaso. Nunca me ha dicho «adelante».",
                                  "Je frappe tous les matins, au cas où. Elle n'a jamais répondu « entrez »."), seconds=3.9)
        arrived(s, ["Player", "Bertram", "Wren"], point, pause=0.2)
        s.wait(3.4)
        s.sound("object_hammer_knock", 1.0, 0.55, at=s.time + 0.2)
        s.wait(0.9)
        s.face("Bertram", story.world(garden, (0, -6)))
        s.wait(0.5)
        say(s, "Bertram", "Sad", T("After all these years. I may need a moment, madam.", "После стольких лет. Дайте мне минутку, сударыня.",
                                   "Nach all den Jahren. Gestatten Sie mir einen Augenblick, gnädige Frau.",
                                   "Después de tantos años. Permítame un momento, señora.",
                                   "Après toutes ces années. Il me faudra peut-être un instant, madame."), pause=0.3)
        closing(s)

    chapter.openings[114] = door_knocked

    # The new game's opening: dusk over the street, every lantern out. She steps up the road out of the dark, looks for
    # the house of the letter and calls for her old master; the first lantern sputters as if it heard her, and goes out
    # again.
    s = chapter.scene("StartGame", garden, "A new game opens: the hero comes down the street at dusk, and not one lantern "
                                           "of the manor is lit.")
    s.iris(opening=True, seconds=1.8)
    s.sound("music_launch_app", 3.4, 0.8, at=0.2)
    lantern = story.world(street, story.AREAS[street]["spots"]["street_lantern_east"])
    stand = (-4, -20)
    # The view takes in her and the whole lantern over her, its head and the spark above it too.
    middle = [round((lantern[0] + story.world(street, stand)[0]) / 2, 3),
              round((lantern[1] + story.world(street, stand)[1]) / 2 + 0.6, 3)]
    s.camera(middle, story.fitting(story.CLOSE_ZOOM + 4, middle, lantern, [story.world(street, stand)]), blend_in=2.0,
             blend_out=1.5)
    s.wait(1.2)
    s.walk("Player", street, stand, seconds=0.8, longest=3.0)
    # Come to her place, she turns up the road to the lantern and the dark house, and says what she sees.
    s.wait(1.0)
    s.face("Player", lantern)
    s.wait(0.4)
    s.bubble("Player", "Surprise", T(
        "\"The last house at the end of the lane,\" the letter said. It is the only one without a single light.",
        "«Последний дом в конце улицы», — говорилось в письме. Только в нём и не светится ни одно окошко.",
        "„Das letzte Haus am Ende der Gasse“, stand im Brief. Es ist das einzige ohne ein einziges Licht.",
        "«La última casa al final del camino», decía la carta. Es la única sin una sola luz.",
        "« La dernière maison au bout du chemin », disait la lettre. C'est la seule où pas une lumière ne brille."),
             seconds=3.8)
    s.wait(4.0)
    # The lantern up the road answers with a spark, the first sign that the manor remembers its light (the scene's
    # template, "100. Start_game", carries the burst).
    s.burst("street_lantern_east", seconds=1.2)
    s.sound("object_magic", 1.4, 0.45)
    s.wait(0.8)
    s.bubble("Player", "Joy", T(
        "Did that lantern just wink at me? Hold on, little one. Master Orrin! Your pupil is here!",
        "Этот фонарь мне подмигнул? Потерпи, малыш. Мастер Оррин! Ваша ученица приехала!",
        "Hat mir die Laterne gerade zugezwinkert? Halte durch, Kleine. Meister Orrin! Ihre Schülerin ist da!",
        "¿Ese farol acaba de guiñarme un ojo? Aguanta, pequeño. ¡Maestro Orrin! ¡Ha llegado su alumna!",
        "Cette lanterne vient de me faire un clin d'œil ? Tiens bon, petite. Maître Orrin ! Votre élève est là !"),
             seconds=3.6)
    s.wait(3.8)
    s.wait(LAST_WORDS_CLEAR + 0.3)
    # The garden's evening, without music: the map's music starts once the street is seen.
    s.clip("Music", "Audio", {"start": 0.0, "end": s.time, "blendIn": 1.0, "blendOut": 1.5,
                                 "audio": "sounds/background_Location_ambient", "volume": 0.7, "loop": True},
           unbound=True)
    s.save(template=False)

    # Day 1: the street.
    day = chapter.day(1, [("Coins", 150), ("Booster1", 1), ("Crystals", 1)], [[("Booster2", 1), ("Booster3", 1)]])

    def arrival(s):
        # She says it as she comes up the street to the lantern, once she is far enough up it for her face to show.
        s.wait(1.6)
        s.bubble("Player", "Surprise", T(
            "So this is Lumenfold... and not one lantern lit. Well, that is what a witch is for.",
            "Так вот он какой, Люменфолд... и ни одного фонаря. Что ж, на то я и ведьма.",
            "Das also ist Lumenfold... und keine einzige Laterne brennt. Na gut, dafür gibt es ja Hexen.",
            "Así que esto es Lumenfold... y ni un solo farol encendido. Bueno, para eso estamos las brujas.",
            "Voici donc Lumenfold... et pas une seule lanterne allumée. Bon, c'est à ça que sert une sorcière."),
                 seconds=3.6)
        s.wait(3.8)
        # Orrin hurries down the street from the garden's gate, passing behind her to her side: he greets her once he
        # stands there, where the player sees him, and asks her name.
        s.arrive("Player", "Orrin")
        s.bubble("Orrin", "Joy", T("There you are! Taller, and with that same stubborn hat.",
                                   "Вот и ты! Подросла, а шляпа всё такая же упрямая.",
                                   "Da bist du ja! Größer geworden, und immer noch derselbe störrische Hut.",
                                   "¡Ahí estás! Más alta, y con el mismo sombrero testarudo.",
                                   "Te voilà ! Tu as grandi, et ton chapeau n'en fait toujours qu'à sa tête."), seconds=3.0)
        s.wait(3.2)
        s.bubble("Orrin", "Talk", T("Remind an old man of your name, my dear.",
                                    "Напомни-ка старику, как тебя зовут, дорогая.",
                                    "Sag einem alten Mann noch einmal deinen Namen, meine Liebe.",
                                    "Recuérdale tu nombre a este viejo, querida.",
                                    "Rafraîchis la mémoire d'un vieil homme : quel est ton nom, ma chère ?"), seconds=2.6)
        s.wait(2.8)
        s.enter_name()
        # Orrin wrote his welcome down beforehand, for fear of forgetting what to say (as he has just forgotten her
        # name): the note that he hands her at the gate, where the letter that called her here is a thing of the past.
        s.letter("letter_welcome", T(
            "Dear [Player], I wrote this down in case I forgot what to say. Welcome to Lumenfold! The manor has waited a "
            "long time for you, and here you are, wand and all, just as my letter asked. Yours, with a pot of tea waiting.",
            "Дорогая [Player], я записал всё заранее: вдруг забуду, что хотел сказать. Добро пожаловать в Люменфолд! "
            "Усадьба долго тебя ждала, и вот ты здесь, и палочка при тебе, как я просил в письме. Чайник уже на огне.",
            "Liebe [Player], ich habe mir das vorher aufgeschrieben, falls ich vergesse, was ich sagen wollte. Willkommen "
            "in Lumenfold! Das Herrenhaus hat lange auf dich gewartet, und nun bist du da, mit Zauberstab, ganz wie ich "
            "dich in meinem Brief gebeten habe. Der Tee steht bereit.",
            "Querida [Player]: te lo dejo por escrito, por si se me olvida qué decir. ¡Bienvenida a Lumenfold! La "
            "mansión te ha esperado mucho tiempo, y aquí estás, con tu varita, tal como te pedía en mi carta. El té ya "
            "está en el fuego.",
            "Chère [Player], je l'ai écrit à l'avance, au cas où j'oublierais quoi dire. Bienvenue à Lumenfold ! Le "
            "manoir t'attendait depuis longtemps, et te voilà, baguette en main, comme je te le demandais dans ma "
            "lettre. Le thé est déjà sur le feu."),
            T("Welcome to Lumenfold", "Добро пожаловать в Люменфолд", "Willkommen in Lumenfold", "Bienvenida a Lumenfold",
              "Bienvenue à Lumenfold"),
            T("Orrin", "Оррин", "Orrin", "Orrin", "Orrin"))
        # The picture of the manor fills the middle of the screen while they talk: the view takes both in behind it,
        # so that neither shows as a sliver between it and a portrait.
        talk_in_sight(s, story, [
            ("Orrin", "Joy", T(
                "[Player], of course! How could I forget? My brightest pupil.",
                "[Player], ну конечно! Как я мог забыть? Моя лучшая ученица.",
                "[Player], natürlich! Wie konnte ich das vergessen? Meine beste Schülerin.",
                "¡[Player], claro! ¿Cómo pude olvidarlo? Mi alumna más brillante.",
                "[Player], bien sûr ! Comment ai-je pu oublier ? Ma meilleure élève.")),
            ("Player", "Talk", T(
                "Master Orrin! Your letter said the light was fading. I didn't think you meant all of it.",
                "Мастер Оррин! Вы писали, что свет угасает. Я не думала, что весь сразу.",
                "Meister Orrin! In Ihrem Brief stand, das Licht verblasst. Ich hätte nicht gedacht, dass Sie das ganze Licht meinen.",
                "¡Maestro Orrin! Su carta decía que la luz se apagaba. No pensé que fuera toda.",
                "Maître Orrin ! Votre lettre disait que la lumière s'éteignait. Je ne pensais pas qu'il n'en resterait plus du tout.")),
            ("Orrin", "Sad", T(
                "The manor's light is the valley's magic, and both grow dimmer every night.",
                "Свет усадьбы и волшебство всей долины — одно и то же, и с каждой ночью их всё меньше.",
                "Das Licht des Herrenhauses ist der Zauber des Tals, und beide werden jede Nacht schwächer.",
                "La luz de la mansión es la magia del valle, y las dos se apagan cada noche un poco más.",
                "La lumière du manoir, c'est la magie de la vallée, et toutes deux faiblissent chaque nuit.")),
            ("Orrin", "Joy", T(
                "So light that lantern for me. One small flame, to show the house we mean it.",
                "Так зажги мне этот фонарь. Один огонёк, чтобы дом понял: мы всерьёз.",
                "Also zünde mir diese Laterne an. Ein kleines Licht, damit das Haus sieht, dass wir es ernst meinen.",
                "Así que enciéndeme ese farol. Una llamita, para que la casa sepa que vamos en serio.",
                "Alors allume-moi cette lanterne. Une petite flamme, pour que la maison voie que nous sommes sérieux.")),
        ], reach=(0.27, 0.27), background="split_manor")

    def shows_crystal(s):
        # Before her first spell in the manor she takes out the crystal that she brought from home, and it sparkles.
        s.bubble("Player", "Joy", T("First, a spark from home. My crystal has kept one for just this lantern.",
                                    "Сначала — искорка из дома. Мой кристалл сберёг её как раз для этого фонаря.",
                                    "Zuerst ein Funke von zu Hause. Mein Kristall hat ihn genau für diese Laterne aufbewahrt.",
                                    "Primero, una chispa de casa. Mi cristal la ha guardado justo para este farol.",
                                    "D'abord, une étincelle de chez moi. Mon cristal l'a gardée exprès pour cette lanterne."),
                 seconds=3.0)
        s.wait(3.2)
        s.marker("Player", "SetTrigger", "ShowCrystal")
        s.wait(3.2)

    chapter.task(day, "Lantern", 101, street, "01_street/street_lantern_east_v1_icon", [
        (T("Light the first street lantern", "Зажечь первый фонарь на улице", "Die erste Laterne an der Straße anzünden",
           "Encender el primer farol", "Allumer la première lanterne"), 1,
         lambda s: renovation(s, story, "street_lantern_east", ["Orrin"], None, "CastLight",
                              ("Orrin", "Joy", T("There! The old street remembers.", "Вот! Старая улица вспомнила.",
                                                 "Da! Die alte Straße erinnert sich.", "¡Ya está! La vieja calle se acuerda.",
                                                 "Voilà ! La vieille rue se souvient.")),
                              before=arrival, then=shows_crystal, coming=("Player", "Orrin"),
                              # The letter that Orrin wrote her rests in the middle of the screen: the two stand
                              # either side of the lantern, far enough apart for both to show beside it. Orrin comes
                              # along the railing and steps round the bush by the lantern just as she comes up the
                              # road: she stands a cell further down the road, clear of his way round it.
                              places=[(street, (-3, -17)), (street, (0, -19))])),
    ])

    def later_looks(s):
        # The second look the player picks: the hero, whose face the map's remarks wear, tells her in her own words that
        # no choice is for ever, and how to make another.
        s.hint(20, T(
            "Don't fret: a witch can always cast again. [C]Press and hold[/C] anything we've mended, and I will.",
            "Не волнуйся: ведьма всегда может наколдовать заново. [C]Нажми и подержи[/C] то, что мы починили, и я "
            "наколдую.",
            "Keine Sorge, eine Hexe kann immer noch einmal zaubern. [C]Halte[/C] einfach [C]gedrückt[/C], was wir "
            "repariert haben, und ich tu's.",
            "Sin miedo: una bruja siempre puede volver a hechizar. [C]Mantén pulsado[/C] lo que hayamos arreglado, y "
            "lo haré.",
            "Pas d'inquiétude : une sorcière peut toujours relancer un sort. [C]Appuie longuement[/C] sur ce qu'on a "
            "réparé, et je le ferai."),
            2.0)

    def tea_on_the_road(s):
        # The stack creaks under its own weight as she answers him; the steward does not let it interrupt him.
        s.sound("object_wooden_crack", 1.2, 0.6, at=0.4)
        s.time = max(s.time, 3.2)
        say(s, "Player", "Surprise", T(
            "You brought a tray of tea into the middle of the road?",
            "Вы вынесли поднос с чаем прямо на дорогу?",
            "Sie tragen ein Teetablett mitten auf die Straße?",
            "¿Ha traído una bandeja de té hasta el medio del camino?",
            "Vous apportez un plateau de thé au milieu de la route ?"))
        s.sound("object_wooden_crack", 1.2, 0.5)
        say(s, "Bertram", "Sad", T(
            "Standards, madam. The crates were delivered in spring. Of which year, I could not say.",
            "Порядок есть порядок, сударыня. Ящики привезли весной. Какого года — не скажу.",
            "Man muss auf sich halten, gnädige Frau. Die Kisten kamen im Frühling. In welchem Jahr, weiß ich nicht mehr.",
            "Hay que guardar las formas, señora. Las cajas llegaron en primavera. De qué año, no sabría decirle.",
            "Il y a des usages, madame. Les caisses sont arrivées au printemps. De quelle année, je ne saurais dire."))

    def one_more_crate(s):
        # The tea went cold a good while ago; Bertram turns up the road, where the last crate waits, and sets off for it.
        say(s, "Bertram", "Sad", T("It was, madam. In the spring.", "Был, сударыня. Весной.",
                                   "Das war er, gnädige Frau. Im Frühling.", "Lo estaba, señora. En primavera.",
                                   "Il l'était, madame. Au printemps."))
        s.face("Bertram", story.world(street, (-6, -20)))
        say(s, "Bertram", "Talk", T("There is one more crate up the road, madam. It has been making noises.",
                                    "Дальше по дороге ещё один ящик, сударыня. Из него доносятся какие-то звуки.",
                                    "Weiter oben an der Straße steht noch eine Kiste, gnädige Frau. Sie macht Geräusche.",
                                    "Queda otra caja camino arriba, señora. Hace ruidos.",
                                    "Il reste une caisse plus haut sur la route, madame. Elle fait des bruits."))
        s.send("Bertram", street, (-6, -19), at=s.time - 0.6)

    # Where the owl waits with the fourth spoon, up the road beyond the last crate's picture, and where he lands by
    # the two to show it off.
    OWL_PERCH, OWL_LANDS = (-7, -14), (-6, -22)

    def crate_hoots(s, stage):
        # The scene opens on the last crate, alone on the road, which hoots and knocks to itself while the two come
        # down to it; it wobbles until the owl has flown off with the spoon. He sets off for a perch up the road, out of
        # the picture, to come back and show it off.
        s.send("owl", street, OWL_PERCH, at=0.2)
        s.idle("street_crate", "Wobble")
        s.sound("object_hammer_knock", 1.4, 0.6, at=0.3)
        s.sound("object_hammer_knock", 1.4, 0.5, at=1.0)
        stage(s)

    def crate_answers(s):
        # The crate knocks again as they stand by it, the hero says what she hears, and Bertram will not have it.
        s.sound("object_hammer_knock", 1.4, 0.6)
        say(s, "Player", "Surprise", T("Bertram... your crate is hooting.", "Бертрам... ваш ящик ухает.",
                                       "Bertram... Ihre Kiste macht Huhu.", "Bertram... su caja está ululando.",
                                       "Bertram... votre caisse hulule."))
        s.face("Bertram", story.world(street, (-6, -20)))
        say(s, "Bertram", "Angry", T("Crates do not hoot, madam. It is not done.",
                                     "Ящики не ухают, сударыня. Так не принято.",
                                     "Kisten machen nicht Huhu, gnädige Frau. Das gehört sich nicht.",
                                     "Las cajas no ululan, señora. No está bien visto.",
                                     "Les caisses ne hululent pas, madame. Cela ne se fait pas."))

    def crate_rests(s):
        s.sound("assistant_fly", 1.4, 0.6)
        s.idle("street_crate", "Rest")
        s.wait(0.6)

    def button_shows_off(s):
        # The thief comes down beside them with the spoon in his beak, to be admired, and is off again with it.
        s.props["Spoon"] = {"children": {"Picture": {"position": [0, 0.62], "scale": 0.3, "components": {
            "SpriteRenderer": {"sprite": "all/thought_spoon", "sortingLayer": "Effects", "sortingOrder": 2,
                               "color": "#ffffff00"},
            "Animation": {"playAutomatically": True, "clip": {"length": 0.5, "tracks": {"alpha": [[0, 0], [0.2, 0], [0.5, 1]]}}}}}}}
        s.carry("owl", "Spoon", None)
        s.sound("assistant_fly", 1.4, 0.7)
        # She points him out while he is still coming down, rather than after a silent wait for his landing.
        s.walk("owl", street, OWL_LANDS, longest=1.6)
        s.wait(0.6)
        s.face("Bertram", story.world(street, OWL_LANDS))
        say(s, "Player", "Joy", T("And there is your thief.", "А вот и ваша воришка.", "Und da ist Ihr Dieb.",
                                  "Y ahí tiene a su ladrón.", "Et voilà votre voleur."))
        say(s, "owl", "Joy", T("Hoo!", "Угу!", "Huhu!", "¡Uh-uh!", "Hou !"), seconds=1.6)
        say(s, "Bertram", "Angry", T("Button! Put that spoon back this instant.", "Пуговка! Сию минуту положи ложку на место.",
                                     "Knopf! Leg sofort den Löffel zurück.", "¡Botón! Deja esa cucharilla en su sitio ahora mismo.",
                                     "Bouton ! Rapporte cette cuillère immédiatement."))
        s.sound("assistant_fly", 1.4, 0.7)
        s.send("owl", street, OWL_PERCH)
        s.wait(1.2)
        s.face("Bertram", story.world(street, (-6, -19)))
        say(s, "Bertram", "Sad", T("He collects them, madam. That is much worse than eating them.",
                                   "Она их собирает, сударыня. Это куда хуже, чем если бы она их ела.",
                                   "Er sammelt sie, gnädige Frau. Das ist viel schlimmer, als wenn er sie äße.",
                                   "Las colecciona, señora. Eso es mucho peor que comérselas.",
                                   "Il les collectionne, madame. C'est bien pire que s'il les mangeait."))

    chapter.task(day, "Road", 102, street, "01_street/street_crates_v1_icon", [
        (T("Clear the crates from the road", "Убрать ящики с дороги", "Die Kisten von der Straße räumen",
           "Quitar las cajas del camino", "Dégager les caisses de la route"), 1,
         # The steward is talking before she has reached him, tray in hand: nobody needs a window for this.
         lambda s: (calls_out(s, "Bertram", "Talk", T("Bertram, madam, steward of Lumenfold. Tea?",
                                                      "Бертрам, сударыня, управляющий Люменфолда. Чаю?",
                                                      "Bertram, gnädige Frau, Verwalter von Lumenfold. Tee?",
                                                      "Bertram, señora, mayordomo de Lumenfold. ¿Té?",
                                                      "Bertram, madame, intendant de Lumenfold. Du thé ?")),
                    renovation(s, story, "street_crates", ["Bertram"], None, "CastEasy",
                               ("Player", "Joy", T("Now, about that tea. Is it still warm?",
                                                   "Так что там с чаем? Он ещё тёплый?",
                                                   "Und jetzt zum Tee. Ist er noch warm?", "Y ahora, ese té. ¿Sigue caliente?",
                                                   "Bon, et ce thé ? Il est encore chaud ?")),
                               before=tea_on_the_road, during=later_looks, after=one_more_crate))),
        (T("Move the last crate aside", "Отодвинуть последний ящик", "Die letzte Kiste wegschieben",
           "Apartar la última caja", "Pousser la dernière caisse"), 2,
         lambda s: crate_hoots(s, lambda s: renovation(s, story, "street_crate", ["Bertram"], [
             ("Player", "Joy", T(
                 "Then something in it was very badly brought up. Something round, with feathers, and a spoon.",
                 "Значит, в нём сидит кто-то очень невоспитанный. Кто-то круглый, в перьях и с ложкой.",
                 "Dann steckt etwas sehr schlecht Erzogenes darin. Etwas Rundes, mit Federn und einem Löffel.",
                 "Entonces dentro hay alguien muy maleducado. Alguien redondo, con plumas y una cucharilla.",
                 "Alors il y a là-dedans quelqu'un de très mal élevé. Quelqu'un de rond, avec des plumes et une cuillère.")),
             ("Bertram", "Sad", T(
                 "Button. Of course. That owl has the manners of a magpie and the conscience of a pudding.",
                 "Пуговка. Ну конечно. Повадки у этой совы сорочьи, а совести ни на грош.",
                 "Knopf. Natürlich. Diese Eule hat die Manieren einer Elster und kein bisschen schlechtes Gewissen.",
                 "Botón. Cómo no. Esa lechuza tiene los modales de una urraca y la conciencia de un flan.",
                 "Bouton. Évidemment. Cette chouette est voleuse comme une pie, et sans le moindre remords.")),
         ], "CastEasy", ("Bertram", "Sad", T("The fourth spoon this week. The fourth!",
                                             "Четвёртая ложка за неделю. Четвёртая!",
                                             "Der vierte Löffel diese Woche. Der vierte!",
                                             "La cuarta cucharilla esta semana. ¡La cuarta!",
                                             "La quatrième cuillère de la semaine. La quatrième !")),
                              before=crate_answers, then=crate_rests, after=button_shows_off,
                              # The two come down the road from the crates together, Bertram a step ahead: he goes
                              # on to the crate's far side and she stops on its near one, so that neither crosses the
                              # other, and she stands clear of the tree before the road's end.
                              places=[(street, (-6, -19)), (street, (-6, -21))]))),
    ])

    def tillys_sparkle(s):
        # The mending was not the sparkly part: Tilly will not wait for that, and gives the bench a sparkle of her own.
        say(s, "Tilly", "Talk", T("Was that the sparkly part?", "А это была блестящая часть?", "War das der funkelnde Teil?",
                                  "¿Esa era la parte con chispas?", "C'était ça, la partie qui brille ?"))
        say(s, "Player", "Joy", T("That was the mending part. The sparkles come later.",
                                  "Это была починка. Блёстки будут потом.",
                                  "Das war das Reparieren. Das Funkeln kommt später.",
                                  "Esa era la parte de arreglar. Las chispas vienen después.",
                                  "Ça, c'était la réparation. Les étincelles viendront plus tard."))
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.sound("object_magic", 1.4, 0.5, at=s.time + 0.4)
        s.wait(0.6)
        s.glow("street_bench", "#ffb0d8", 2.0)
        s.wait(0.6)
        say(s, "Tilly", "Joy", T("I can't wait that long. There. Now it sparkles.",
                                 "Я столько ждать не могу. Вот. Теперь она блестит.",
                                 "So lange kann ich nicht warten. So. Jetzt funkelt sie.",
                                 "No puedo esperar tanto. Ya está. Ahora tiene chispas.",
                                 "Je ne peux pas attendre si longtemps. Voilà. Maintenant, il brille."))

    def tilly_tries_first(s, stage):
        # The scene opens on Tilly at the wobbly bench, already trying a mending spell of her own on it as the hero
        # comes down the road: her wand only makes it sparkle, and it wobbles on.
        s.marker("Tilly", "SetTrigger", "WaveWand", at=0.2)
        s.sound("object_magic", 1.4, 0.45, at=0.5)
        s.wait(0.6)
        s.glow("street_bench", "#ffb0d8", 1.8)
        s.time = 0.0
        s.sound("object_wooden_crack", 1.0, 0.45, at=1.6)
        calls_out(s, "Tilly", "Joy", T("Mend, bench! Mend!", "Чинись, скамейка! Чинись!", "Bank, sei wieder heil!",
                                       "¡Arréglate, banco! ¡Arréglate!", "Répare-toi, banc ! Répare-toi !"))
        stage(s)

    def only_sparkles(s):
        s.time = max(s.time, 3.2)
        say(s, "Tilly", "Sad", T("Oh, bother. It only sparkles.", "Ну вот. Только блестит.", "Och, Mist. Sie funkelt nur.",
                                 "Jo. Solo echa chispas.", "Zut. Il ne fait que briller."))

    def sign_creaks(s):
        # The old signpost leans and creaks in the evening wind as the two come up to it.
        s.sound("object_wooden_crack", 1.2, 0.5, at=0.4)
        s.sound("object_wooden_crack", 1.2, 0.4, at=1.3)

    def which_way(s):
        # Straight again, it can be read: Tilly reads it out, and its third arm still points to nowhere in particular.
        s.face("Tilly", story.world(street, story.AREAS[street]["spots"]["street_sign"]))
        say(s, "Tilly", "Talk", T(
            "It points to the manor, to the village and to \"Nowhere in Particular\".",
            "Он показывает на усадьбу, на деревню и на «Куда-нибудь».",
            "Er zeigt zum Herrenhaus, zum Dorf und nach „Irgendwo“.",
            "Señala a la mansión, al pueblo y a «Ningún Sitio en Concreto».",
            "Il indique le manoir, le village et « N'importe-Où »."))
        say(s, "Tilly", "Surprise", T("Which way is Nowhere in Particular?", "А в какую сторону «Куда-нибудь»?",
                                      "In welche Richtung liegt Irgendwo?",
                                      "¿Hacia dónde queda Ningún Sitio en Concreto?",
                                      "C'est par où, N'importe-Où ?"))
        say(s, "Player", "Joy", T("Any way you like. That's the trouble with it.", "В какую захочешь. В этом-то и беда.",
                                  "In jede, die du willst. Das ist ja das Dumme daran.",
                                  "Hacia donde quieras. Ese es el problema.", "Par où tu veux. C'est bien le problème."))
        say(s, "Tilly", "Joy", T("Then I've been there lots of times!", "Значит, я там сто раз была!",
                                 "Dann war ich da schon ganz oft!", "¡Entonces he estado allí un montón de veces!",
                                 "Alors j'y suis allée plein de fois !"))

    chapter.task(day, "Bench", 103, street, "01_street/street_bench_v1_icon", [
        (T("Mend the bench by the road", "Починить скамейку у дороги", "Die Bank am Weg reparieren",
           "Arreglar el banco del camino", "Réparer le banc au bord de la route"), 1,
         lambda s: tilly_tries_first(s, lambda s: renovation(s, story, "street_bench", ["Tilly"], [
             ("Tilly", "Joy", T(
                 "Hello! I'm Tilly, and this is my lantern. It's bigger than my head, but I'm growing.",
                 "Привет! Я Тилли, а это мой фонарь. Он больше моей головы, но я ещё расту.",
                 "Hallo! Ich bin Tilly, und das ist meine Laterne. Sie ist größer als mein Kopf, aber ich wachse noch.",
                 "¡Hola! Soy Tilly y este es mi farol. Es más grande que mi cabeza, pero estoy creciendo.",
                 "Bonjour ! Je suis Tilly, et voici ma lanterne. Elle est plus grosse que ma tête, mais je grandis.")),
             ("Tilly", "Talk", T(
                 "Are you a real witch? Will you teach me a real spell? Not a tidying one. A sparkly one.",
                 "Ты настоящая ведьма? Научишь меня настоящему заклинанию? Не для уборки. Блестящему!",
                 "Bist du eine echte Hexe? Bringst du mir einen echten Zauber bei? Keinen zum Aufräumen. Einen funkelnden.",
                 "¿Eres una bruja de verdad? ¿Me enseñas un hechizo de verdad? No de ordenar. Uno con chispas.",
                 "Tu es une vraie sorcière ? Tu m'apprendras un vrai sort ? Pas un sort de rangement. Un sort qui brille !")),
             ("Player", "Joy", T(
                 "Watch closely, then. Mending is where every sparkly spell begins.",
                 "Тогда смотри внимательно. С починки начинается любое блестящее заклинание.",
                 "Dann schau gut zu. Mit dem Reparieren fängt jeder funkelnde Zauber an.",
                 "Pues mira bien. Todo hechizo con chispas empieza por arreglar algo.",
                 "Alors regarde bien. Tous les sorts qui brillent commencent par une réparation.")),
         ], "CastStar", ("Tilly", "Surprise", T("It's not wobbly any more!", "Больше не шатается!", "Sie wackelt gar nicht mehr!",
                                                "¡Ya no se tambalea!", "Il ne bouge plus du tout !")),
                              before=only_sparkles, after=tillys_sparkle))),
        (T("Straighten the old signpost", "Выпрямить старый указатель", "Den alten Wegweiser aufrichten",
           "Enderezar el viejo poste indicador", "Redresser le vieux panneau"), 1,
         # The old signpost is about to go over in the wind as they come up: the hero straightens it before anyone has
         # read it, and only then does Tilly read out where it points.
         lambda s: (calls_out(s, "Tilly", "Surprise", T("It's going to fall over!", "Он сейчас упадёт!",
                                                        "Gleich fällt er um!", "¡Se va a caer!", "Il va tomber !")),
                    renovation(s, story, "street_sign", ["Tilly"], None, "CastEasy",
                               ("Player", "Joy", T("There. Straight as a broom.", "Вот так. Прямой, как струнка.",
                                                   "So. Kerzengerade.", "Ya está. Derecho como una vela.",
                                                   "Voilà. Droit comme un i.")),
                               before=sign_creaks, after=which_way))),
    ])

    def make_way(s, stage):
        # Bertram strolls on the cobbles by the crates, just where Tilly likes to stand: he steps aside as the scene
        # opens, so that she can come away from him to the lantern.
        s.send("Bertram", street, story.cells_near(street, (-2, -12), 1)[0], at=0.2)
        stage(s)

    def tilly_knocks(s, stage):
        # The scene opens on Tilly on tiptoe at the far lantern, knocking on its glass with her own, while the two come up
        # the street: she saw the flicker too.
        s.sound("object_hammer_knock", 1.0, 0.35, at=0.3)
        s.sound("object_hammer_knock", 1.0, 0.3, at=1.0)
        calls_out(s, "Tilly", "Surprise", T("Knock, knock! Is anybody in there?", "Тук-тук! Есть там кто-нибудь?",
                                           "Klopf, klopf! Ist da jemand drin?", "¡Toc, toc! ¿Hay alguien ahí dentro?",
                                           "Toc, toc ! Il y a quelqu'un là-dedans ?"))
        stage(s)

    def knocks_her_way(s):
        # Once Tilly's knock has gone unanswered, the hero knocks her own way.
        s.time = max(s.time, 3.2)
        say(s, "Player", "Joy", T("Let me try. Witches knock like this.", "Дай-ка я. Ведьмы стучатся вот так.",
                                  "Lass mich mal. Hexen klopfen so.", "Déjame a mí. Las brujas llaman así.",
                                  "Laisse-moi faire. Les sorcières frappent comme ça."))

    def glimmer_peeks(s):
        # Lit before anyone has explained anything, the far lantern answers Tilly's knock: Glimmer herself peeks out of
        # its glass, bobs over the new light and slips away into the dark house, where the rooms to come will find her.
        # Only then does Orrin say who she is, and the hero makes her a promise.
        s.spawn("street_lantern_west", "GlimmerInTheGlass", 4.6)
        s.sound("object_magic", 1.6, 0.5)
        s.wait(0.6)
        say(s, "Tilly", "Surprise", T("There she is! She waved at me!", "Вот она! Она мне помахала!",
                                      "Da ist sie! Sie hat mir zugewinkt!", "¡Ahí está! ¡Me ha saludado!",
                                      "La voilà ! Elle m'a fait coucou !"))
        say(s, "Orrin", "Joy", T("Off she goes, to wait for us inside. She never did like the cold.",
                                 "Полетела ждать нас в доме. Она никогда не любила холод.",
                                 "Schon fliegt sie ins Haus, um dort auf uns zu warten. Kälte mochte sie noch nie.",
                                 "Allá va, a esperarnos dentro. Nunca le gustó el frío.",
                                 "La voilà partie nous attendre à l'intérieur. Elle n'a jamais aimé le froid."))
        talk_in_sight(s, story, [
            ("Orrin", "Talk", T(
                "That was Glimmer. She is the manor's last light, and every room you bring back makes her a little "
                "brighter.",
                "Это была Искорка. Она — последний свет усадьбы, и каждая ожившая комната делает её чуточку ярче.",
                "Das war Glimmer. Sie ist das letzte Licht des Herrenhauses, und jeder Raum, den du zurückholst, macht "
                "sie ein bisschen heller.",
                "Esa era Destello. Es la última luz de la mansión, y cada estancia que recuperas la hace un poco más "
                "brillante.",
                "C'était Lueur. C'est la dernière lumière du manoir, et chaque pièce que tu ranimes la rend un peu plus "
                "vive.")),
            ("Player", "Joy", T("Then I'll bring back every room, until she's too bright to look at.",
                                "Тогда я верну к жизни все комнаты, пока на неё не станет больно смотреть.",
                                "Dann hole ich jeden Raum zurück, bis sie so hell ist, dass man kaum noch hinsehen kann.",
                                "Entonces recuperaré todas las estancias, hasta que brille tanto que no se la pueda mirar.",
                                "Alors je ranimerai toutes les pièces, jusqu'à ce qu'elle brille trop pour qu'on la regarde.")),
            ("Tilly", "Joy", T("And she can borrow my lantern for the dark bits!",
                               "А в тёмных местах я дам ей свой фонарь!",
                               "Und für die dunklen Ecken leihe ich ihr meine Laterne!",
                               "¡Y para los rincones oscuros le presto mi farol!",
                               "Et pour les coins sombres, je lui prêterai ma lanterne !"), "thought_lantern"),
        ], back=False)

    chapter.task(day, "FarLantern", 104, street, "01_street/street_lantern_west_v1_icon", [
        (T("Light the far lantern", "Зажечь дальний фонарь", "Die ferne Laterne anzünden", "Encender el farol lejano",
           "Allumer la lanterne du bout"), 1,
         # Nobody explains first: the hero answers Tilly's knock with the spell as she comes up, and the lantern
         # answers back.
         lambda s: make_way(s, lambda s: tilly_knocks(s, lambda s: renovation(
             s, story, "street_lantern_west", ["Orrin", "Tilly"], None, "CastLight",
             ("Orrin", "Surprise", T("Well, well. Somebody is at home.", "Так-так. Кто-то дома.",
                                     "Sieh an. Da ist jemand zu Hause.", "Vaya, vaya. Hay alguien en casa.",
                                     "Tiens, tiens. Il y a quelqu'un.")),
                                                  # Tilly comes up from the crates past the hero's place: she takes
                                                  # the nearer one, on the crates' side, and does not cross before
                                                  # Orrin while he speaks; he stands in front of the hero's right.
                                                  places=[(street, (-2, -3)), (street, (-2, -4)), (street, (-1, -5))],
                                                  # Glimmer flickers in the lantern's glass while Orrin points her
                                                  # out: the view stands back and looks up enough to keep the glass
                                                  # below the letterbox, their heads above the dialog's table.
                                                  zoom=42, lift=0.5, long_cast=True, before=knocks_her_way,
                                                  after=glimmer_peeks)))),
    ])

    def gate_in_the_wind(s, stage):
        # The evening wind tries the rusty gate as the scene opens, and it complains.
        s.sound("object_metal_scratch", 1.6, 0.6, at=0.5)
        stage(s)

    def gate_creaks(s):
        # Bertram waits by the gate and calls the two over while they come down the street from the far lantern; it
        # complains again, and he answers it as he would a rude guest. They have come by the time he turns back.
        s.face("Bertram", story.world(street, (-2, -4)))
        say(s, "Bertram", "Talk", T("This way, madam! You will hear the gate before you see it.",
                                    "Сюда, сударыня! Ворота вы сперва услышите, а потом уж увидите.",
                                    "Hier entlang, gnädige Frau! Das Tor hört man, bevor man es sieht.",
                                    "¡Por aquí, señora! La verja se oye antes de verse.",
                                    "Par ici, madame ! Le portail, on l'entend avant de le voir."))
        s.sound("object_metal_scratch", 1.6, 0.8)
        s.face("Bertram", story.world(garden, (-9, -3)))
        say(s, "Bertram", "Angry", T("Yes, yes. We heard you.", "Слышим мы тебя, слышим.", "Ja, ja. Wir haben dich gehört.",
                                     "Sí, sí. Ya te hemos oído.", "Oui, oui. On t'a entendu."))
        s.face("Bertram", story.world(street, (-2, -4)))
        say(s, "Bertram", "Joy", T("It has been waiting for you all day, madam. So, I confess, have I.",
                                   "Они ждали вас весь день, сударыня. Признаться, я тоже.",
                                   "Es hat den ganzen Tag auf Sie gewartet, gnädige Frau. Ich gestehe, ich auch.",
                                   "Lleva todo el día esperándola, señora. Y yo también, lo confieso.",
                                   "Il vous attend depuis ce matin, madame. Et moi aussi, je l'avoue."))
        s.arrive("Player", "Orrin", longest=6.0)
        for who in ("Player", "Orrin", "Bertram"):
            s.face(who, story.world(garden, (-9, -3)))

    def gate_opens(s):
        # The gate swings open on the dark garden; Orrin looks in, and Bertram already has a guest in mind.
        s.sound("door_open", 1.6, 0.7)
        say(s, "Orrin", "Joy", T("And beyond it, the garden. It has been asleep even longer than I have.",
                                 "А за ними — сад. Он уснул даже раньше меня.",
                                 "Und dahinter der Garten. Der schläft schon länger als ich, und das will etwas heißen.",
                                 "Y detrás, el jardín. Lleva dormido aún más tiempo que yo.",
                                 "Et derrière, le jardin. Il dort depuis plus longtemps encore que moi."))
        say(s, "Player", "Joy", T("Tomorrow, then. Tonight the street has its lights.",
                                  "Значит, завтра. Зато сегодня на улице светло.",
                                  "Dann eben morgen. Heute Abend leuchtet wenigstens die Straße.",
                                  "Mañana, entonces. Esta noche la calle ya tiene sus luces.",
                                  "Demain, alors. Ce soir, la rue au moins est éclairée."))
        s.face("Bertram", story.world(street, (-1, -13)))
        say(s, "Bertram", "Joy", T("I shall put the kettle on, madam. A guest in the house. Fancy that.",
                                   "Пойду поставлю чайник, сударыня. Гостья в доме. Подумать только.",
                                   "Ich setze Teewasser auf, gnädige Frau. Ein Gast im Haus. Wer hätte das gedacht.",
                                   "Pondré agua a hervir para el té, señora. Una invitada en casa. Quién lo diría.",
                                   "Je vais faire chauffer l'eau du thé, madame. Une invitée sous ce toit. Qui l'eût cru."))

    # Out in the street before the gate, clear of the planters: the cells beside it lie in the fence, and those within
    # stand behind it. The first day leaves the hero there, right before the gate, a step down the road from it, so
    # that she passes before the planters rather than behind them. Orrin, who comes down the street from the far
    # lantern with her, stops on her near side, and Bertram waits on her far side, before the gate's other post, in
    # the gate's picture as he calls to them and scolds it.
    before_the_gate = [(street, (-2, -13)), (street, (-3, -12)), (street, (-1, -14))]
    chapter.task(day, "Gate", 105, garden, "01_area/garden_gate_v1_icon", [
        (T("Open the rusty gate", "Открыть ржавые ворота", "Das rostige Tor öffnen", "Abrir la verja oxidada",
           "Ouvrir le portail rouillé"), 1,
         lambda s: gate_in_the_wind(s, lambda s: renovation(s, story, "garden_gate", ["Orrin", "Bertram"], [
             ("Bertram", "Sad", T(
                 "The gate has not opened since the old lady's birthday party. It squeaked at the guests.",
                 "Ворота не открывались со дня рождения старой хозяйки. Весь праздник скрипели на гостей.",
                 "Das Tor ist seit dem Geburtstag der alten Dame nicht mehr aufgegangen. Es hat die Gäste angequietscht.",
                 "La verja no se abre desde el cumpleaños de la señora. Les chirrió a todos los invitados.",
                 "Le portail ne s'est plus ouvert depuis l'anniversaire de la vieille dame. Il grinçait au nez des invités.")),
             ("Orrin", "Joy", T(
                 "It squeaked \"Happy birthday\" all evening. Out of tune, but with feeling.",
                 "Весь вечер скрипели «С днём рождения». Фальшиво, зато от души.",
                 "Es hat den ganzen Abend „Zum Geburtstag viel Glück“ gequietscht. Schief, aber mit Gefühl.",
                 "Chirrió «Cumpleaños feliz» toda la noche. Desafinado, pero con mucho sentimiento.",
                 "Il a grincé « Joyeux anniversaire » toute la soirée. Faux, mais avec cœur.")),
             ("Player", "Joy", T("Then it's time it said hello instead.", "Значит, пора им поздороваться.",
                                 "Dann wird es Zeit, dass es einfach mal Hallo sagt.", "Pues ya es hora de que salude.",
                                 "Alors il est temps qu'il dise bonjour.")),
         ], "CastFire", ("Bertram", "Surprise", T("Not a single squeak.", "Ни единого скрипа.", "Kein einziges Quietschen.",
                                                  "Ni un chirrido.", "Pas un seul grincement.")),
                              before=gate_creaks, after=gate_opens, places=before_the_gate, zoom=44, in_sight={},
                              coming=("Player", "Orrin")))),
    ])
    chapter.link(day, ("Lantern", "Road"), ("Lantern", "Bench"), ("Road", "FarLantern"), ("Bench", "FarLantern"),
                 ("FarLantern", "Gate"))

    # Day 2: the garden.
    chapter.label("day2_title", T("Day 2. The sleeping garden", "День 2. Спящий сад", "Tag 2. Der schlafende Garten",
                                  "Día 2. El\u00a0jardín\u00a0dormido", "Jour 2. Le\u00a0jardin\u00a0endormi"))
    s = chapter.scene("Day2Opening", garden, "The second day opens: morning mist over the garden.")
    # The view takes in the street before the gate, the gate and her place on the path, where she comes up to Tilly.
    # Orrin and Bertram, who set off from the gate for their next places as the day opens, cross the garden along its
    # fence below the path: she stands a step up the path from the lantern, clear of their way, so that nobody
    # passes before her while she speaks.
    on_the_path = (-5, -3)
    way_in = [story.world(*before_the_gate[0]), story.world(garden, (-8, -3)), story.world(garden, on_the_path)]
    middle = [round(sum(p[0] for p in way_in) / 3, 3), round(sum(p[1] for p in way_in) / 3, 3)]
    # Tilly, who lives by the path, is there before her, above the way along the fence; the hero may have been at the
    # far end of the street, where day 1 leaves her, and comes the last steps up the path as the map shows again. The
    # weeds rustle in the beds as it does, and that is what she hears.
    by_the_path = (-4, -3)
    day_begins(s, story, garden, (middle, story.fitting(story.CLOSE_ZOOM + 12, middle, way_in[1], [way_in[0], way_in[2]])),
               [("Player", on_the_path)], waiting=[("Tilly", by_the_path)])
    s.sound("object_tree_grow", 2.0, 0.6, at=s.time - 0.2)
    # She says it as she comes, while the view glides in on the two of them, as close as shows both whole, with their
    # bubbles; they turn round to the garden.
    people = [story.world(garden, place) for place in (on_the_path, by_the_path)]
    close_by = story.framing(garden, [on_the_path, by_the_path])
    s.camera(close_by, story.fitting(story.CLOSE_ZOOM + 2, close_by, people[0], people), blend_in=2.4)
    s.wait(0.5)
    said = s.time
    s.wait(0.3)
    s.arrive("Player", "Tilly", longest=COMING_UP)
    garden_beds = story.world(garden, (-6, -5))
    s.face("Player", garden_beds)
    s.face("Tilly", garden_beds)
    s.wait(2.0)
    # Tilly hushes her before she has quite finished: her words go as Tilly's come, rather than stand beside them.
    s.bubble("Player", "Joy", T("The garden is next. I can hear the weeds growing.",
                                "Теперь сад. Я прямо слышу, как растут сорняки.",
                                "Jetzt der Garten. Ich höre das Unkraut wachsen.",
                                "Ahora el jardín. Casi oigo crecer las malas hierbas.",
                                "Maintenant, le jardin. J'entends presque pousser les mauvaises herbes."),
             seconds=min(3.0, round(s.time - said, 2)), at=said)
    # The weeds are the day's, and so is her spell for them, which sneezes when she tries it on the beds.
    say(s, "Tilly", "Talk", T("Shh, the garden's still asleep! But I know a spell for weeds. Well, the first half of one.",
                              "Тсс, сад ещё спит! А я знаю заклинание от сорняков. Ну, его первую половинку.",
                              "Pst, der Garten schläft noch! Aber ich kenne einen Unkrautzauber. Na ja, die erste Hälfte davon.",
                              "¡Chis, que el jardín aún duerme! Pero me sé un hechizo contra las malas hierbas. Bueno, "
                              "la primera mitad.",
                              "Chut, le jardin dort encore ! Mais je connais un sort contre les mauvaises herbes. Enfin, "
                              "la première moitié."), pause=0.1)
    # The beds answer with a rustle of their own, and both look round at them.
    s.sound("object_tree_grow", 1.6, 0.5)
    s.wait(0.6)
    say(s, "Player", "Joy", T("Then we'll look for the other half together. But first, this poor old path needs us!",
                              "Тогда вторую половинку поищем вместе. А сначала — эта бедная старая дорожка!",
                              "Dann suchen wir die andere Hälfte zusammen. Aber zuerst braucht uns dieser arme alte Weg!",
                              "Pues buscaremos juntas la otra mitad. Pero antes, ¡este pobre sendero nos necesita!",
                              "Alors, on cherchera l'autre moitié ensemble. Mais d'abord, cette pauvre vieille allée a "
                              "besoin de nous !"), pause=0.0)
    s.wait(LAST_WORDS_CLEAR)
    day2 = chapter.day(2, [("Coins", 250), ("InfinityLives", 1), ("Crystals", 1)],
                       [[("Booster1", 2), ("Booster2", 2)]], s.save(), "day2_title")

    # Wren waits for the new day behind the hedge by the house, out of the path's picture, and comes down from there.
    behind_the_hedge = (-2, -9)

    def from_the_hedge(s, stage):
        s.walk("Wren", garden, behind_the_hedge, seconds=0.5, longest=0.4, delay=0.1, at=0.0)
        stage(s)

    def wren_lands(s):
        # The hero looks over the wild path, and Wren's broom brings her down over the hedge and onto it, not quite the
        # way she meant.
        s.face("Player", story.world(garden, (-5, -4)))
        say(s, "Player", "Surprise", T("What a jungle. Even the weeds here have weeds.",
                                       "Ну и джунгли. Тут даже у сорняков свои сорняки.",
                                       "Was für ein Dschungel. Hier hat sogar das Unkraut Unkraut.",
                                       "Menuda selva. Aquí hasta las malas hierbas tienen malas hierbas.",
                                       "Quelle jungle. Ici, même les mauvaises herbes ont des mauvaises herbes."))
        s.sound("assistant_fly", 2.0, 0.9)
        s.arrive("Wren", longest=6.0)
        s.bubble("Wren", "Surprise", T("Whoa-whoa-WHOA... oof!", "Ой-ой-ОЙ... уф!", "Hui-hui-HUI... uff!",
                                       "¡Uy-uy-UY... uf!", "Oh-oh-OH... ouf !"), seconds=2.0)
        s.camera(story.world(garden, (-5, -4)), story.CLOSE_ZOOM - 3, 1.4, blend_in=0.2, blend_out=0.6, shake=0.25)
        s.wait(2.2)

    def wren_blows(s):
        # While the hero's spell digs the stones out, Wren calls up a breeze to blow the cut grass off them.
        s.marker("Wren", "PlayAnimation", "StartWind")
        s.marker("Wren", "PlayAnimation", "EndWind", at=s.time + 2.4)
        s.sound("assistant_breeze", 2.4, 0.7)

    def write_it_down(s):
        say(s, "Player", "Joy", T("A perfect landing and a perfect path. All before breakfast.",
                                  "Идеальная посадка и идеальная дорожка. И всё до завтрака.",
                                  "Eine perfekte Landung und ein perfekter Weg. Alles vor dem Frühstück.",
                                  "Un aterrizaje perfecto y un sendero perfecto. Y todo antes del desayuno.",
                                  "Un atterrissage parfait et une allée parfaite. Tout ça avant le petit déjeuner."))
        say(s, "Wren", "Joy", T("Could you say that again near Bertram? Loudly?",
                                "А можешь повторить это при Бертраме? Погромче?",
                                "Kannst du das noch mal sagen, wenn Bertram zuhört? Laut?",
                                "¿Puedes repetirlo delante de Bertram? ¿Bien alto?",
                                "Tu pourrais le redire devant Bertram ? Bien fort ?"))

    chapter.task(day2, "Path", 106, garden, "01_area/garden_path_v1_icon", [
        (T("Clear the overgrown path", "Расчистить заросшую дорожку", "Den zugewachsenen Weg freilegen",
           "Desbrozar el sendero", "Dégager l'allée envahie"), 1,
         lambda s: from_the_hedge(s, lambda s: renovation(s, story, "garden_path", ["Wren"], [
             ("Wren", "Angry", T(
                 "That was a perfect landing. The hedge moved.",
                 "Это была идеальная посадка. Просто куст подвинулся.",
                 "Das war eine perfekte Landung. Die Hecke ist ausgewichen.",
                 "Ha sido un aterrizaje perfecto. El seto se ha movido.",
                 "C'était un atterrissage parfait. La haie a bougé.")),
             ("Player", "Joy", T(
                 "Of course it did. Hedges are like that.",
                 "Конечно, подвинулся. Кусты — они такие.",
                 "Aber natürlich. So sind Hecken nun mal.",
                 "Claro que sí. Los setos son así.",
                 "Bien sûr qu'elle a bougé. Les haies sont comme ça.")),
             ("Wren", "Talk", T(
                 "I'm Wren, the assistant. The real one, not the one who holds the ladder.",
                 "Я Рен, ассистентка. Настоящая, а не та, что лестницу держит.",
                 "Ich bin Wren, die Assistentin. Die echte, nicht die, die bloß die Leiter hält.",
                 "Soy Wren, la asistente. La de verdad, no la que sujeta la escalera.",
                 "Je suis Wren, l'assistante. La vraie, pas celle qui tient l'échelle.")),
             ("Player", "Joy", T(
                 "Then, real assistant, where does this path go under all that grass?",
                 "Тогда, настоящая ассистентка, куда ведёт эта дорожка под всей этой травой?",
                 "Dann sag mir, echte Assistentin: Wohin führt dieser Weg unter all dem Gras?",
                 "Entonces, asistente de verdad, ¿adónde va este sendero bajo tanta hierba?",
                 "Alors, vraie assistante, où mène cette allée sous toute cette herbe ?")),
             ("Wren", "Joy", T(
                 "Straight to the front door. I've swept it a hundred times in my head. Let me help!",
                 "Прямо к парадной двери. Я сто раз подметала эту дорожку в мыслях. Дай помогу!",
                 "Direkt zur Haustür. In Gedanken habe ich ihn hundertmal gefegt. Lass mich helfen!",
                 "Directo a la puerta principal. Lo he barrido cien veces en mi cabeza. ¡Deja que te ayude!",
                 "Tout droit à la porte d'entrée. Je l'ai balayée cent fois dans ma tête. Laisse-moi t'aider !")),
         ], "CastEasy", ("Wren", "Joy", T("See? Teamwork!", "Видишь? Командная работа!", "Siehst du? Teamarbeit!",
                                          "¿Ves? ¡Trabajo en equipo!", "Tu vois ? Ça, c'est du travail d'équipe !")),
                              then=wren_blows, after=write_it_down, coming=("Wren",),
                              before=wren_lands,
                              # The path's nearest cell is Tilly's own place in the garden, to which her practice
                              # brings her back: the hero stands on its other side, where nobody comes between them.
                              places=[(garden, (-6, -3)), (garden, (-5, -5))]))),
    ])

    def tilly_waves_her_wand(s):
        # Together, as they said: Tilly lights her wand and waves it at the lantern as the hero's spell begins.
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.wait(1.0)

    def practising(s, stage):
        # Tilly has been trying the gate's lantern on her own before they come: it fizzes pink and goes out again.
        s.sound("object_magic", 1.4, 0.5, at=0.3)
        s.clip("garden_lantern_gate", "ObjectColor", {"start": 0.3, "end": 1.8, "blendIn": 0.4, "blendOut": 0.8,
                                                       "color": "#ffb0d8"})
        stage(s)

    def all_of_it(s):
        # The lantern burns, and Tilly would like to know how much of it was hers.
        say(s, "Tilly", "Surprise", T("Did I do any of it?", "А я что-нибудь сделала?", "Und was hab ich gemacht?",
                                      "¿He hecho yo algo?", "Et moi, j'en ai fait un bout ?"))
        say(s, "Player", "Joy", T("The brightest bit, right at the top.", "Самую яркую часть, на самом верху.",
                                  "Das hellste Stück, ganz oben.", "La parte más brillante, la de arriba del todo.",
                                  "Le bout le plus brillant, tout en haut."))
        say(s, "Tilly", "Joy", T("I'm telling Orrin I did all of it.", "Скажу Оррину, что всё сделала я!",
                                 "Ich erzähle Orrin, dass ich alles gemacht habe.",
                                 "Le diré a Orrin que lo he hecho todo yo.",
                                 "Je vais dire à Orrin que c'est moi qui ai tout fait."))

    def tea_mid_spell(s):
        # She has raised her staff, the light already gathering, when Bertram steps up with his tray.
        s.marker("Player", "PlayAnimation", "StartCastLong")
        s.sound("hero_cast_long", 2.0, 0.6)
        s.wait(1.0)
        s.marker("Bertram", "SetTrigger", "Stir")
        say(s, "Bertram", "Talk", T("Madam. Tea. I thought the moment called for it.",
                                    "Сударыня. Чай. Мне показалось, момент того требует.",
                                    "Gnädige Frau. Tee. Ich dachte, der Augenblick verlangt danach.",
                                    "Señora. Té. Me pareció que el momento lo pedía.",
                                    "Madame. Du thé. J'ai pensé que le moment s'y prêtait."))
        say(s, "Player", "Surprise", T("Bertram, I'm in the middle of a spell!", "Бертрам, я же колдую!",
                                       "Bertram, ich bin mitten in einem Zauber!", "¡Bertram, estoy en pleno hechizo!",
                                       "Bertram, je suis en plein sort !"))
        say(s, "Bertram", "Sad", T("Then I shall hold the tray very still, madam.",
                                   "Тогда я буду держать поднос очень ровно, сударыня.",
                                   "Dann halte ich das Tablett ganz still, gnädige Frau.",
                                   "Entonces sostendré la bandeja muy quieta, señora.",
                                   "Alors je tiendrai le plateau bien immobile, madame."))
        s.marker("Player", "PlayAnimation", "EndCastLong")

    def tea_gone_cold(s):
        # Nobody has taken the cup, and a steward never lets good tea go to waste.
        s.marker("Bertram", "SetTrigger", "Drink")
        s.wait(1.6)
        say(s, "Bertram", "Joy", T("It would have been a shame to let it go cold.",
                                   "Было бы жаль, если б он остыл.",
                                   "Es wäre doch schade gewesen, ihn kalt werden zu lassen.",
                                   "Habría sido una pena dejar que se enfriara.",
                                   "Ç'aurait été dommage de le laisser refroidir."))

    chapter.task(day2, "GardenLanterns", 107, garden, "01_area/garden_lantern_gate_v1_icon", [
        (T("Light the lantern by the gate", "Зажечь фонарь у ворот", "Die Laterne am Tor anzünden",
           "Encender el farol junto a la verja", "Allumer la lanterne près du portail"), 1,
         lambda s: practising(s, lambda s: renovation(s, story, "garden_lantern_gate", ["Tilly"], [
             ("Tilly", "Talk", T("Can I light this one? Please? I've practised on candles. Mostly on candles.",
                                 "Можно я зажгу? Ну пожалуйста! Я тренировалась на свечках. В основном на свечках.",
                                 "Darf ich die anzünden? Bitte? Ich habe an Kerzen geübt. Meistens an Kerzen.",
                                 "¿Puedo encender este? ¿Porfa? He practicado con velas. Casi siempre con velas.",
                                 "Je peux allumer celle-là ? S'il te plaît ? Je me suis entraînée sur des bougies. Surtout des bougies.")),
             ("Player", "Joy", T("Hold your lantern up. We'll do it together.",
                                 "Подними фонарь повыше. Зажжём вместе.",
                                 "Halte deine Laterne hoch. Wir machen es zusammen.",
                                 "Levanta tu farol. Lo haremos juntas.",
                                 "Lève ta lanterne. On va le faire ensemble.")),
         ], "CastLight", ("Tilly", "Joy", T("We did it!", "У нас получилось!", "Wir haben es geschafft!",
                                            "¡Lo hemos hecho!", "On a réussi !")),
                              # Tilly stands on the hero's far side from the lantern: a bubble opens to the right of
                              # its speaker's head, and hers, from the lantern's left, hid the top of it, the very bit
                              # the two speak of.
                              places=[(garden, (-7, -7)), (garden, (-6, -8))],
                              then=tilly_waves_her_wand, after=all_of_it))),
        (T("Light the lantern by the house", "Зажечь фонарь у дома", "Die Laterne am Haus anzünden",
           "Encender el farol junto a la casa", "Allumer la lanterne de la maison"), 1,
         lambda s: renovation(s, story, "garden_lantern_house", ["Tilly", "Bertram"], [
             ("Tilly", "Talk", T("This one is the house's own lantern. It's been waiting the longest.",
                                 "Это фонарь самого дома. Он ждал дольше всех.",
                                 "Das ist die Laterne des Hauses selbst. Sie hat am längsten gewartet.",
                                 "Este es el farol de la propia casa. Es el que más ha esperado.",
                                 "C'est la lanterne de la maison, la vraie. C'est elle qui attend depuis le plus longtemps.")),
             ("Player", "Joy", T("Then it gets our very best spell. Ready, Tilly?",
                                 "Тогда ему — наше самое лучшее заклинание. Готова, Тилли?",
                                 "Dann bekommt sie unseren allerbesten Zauber. Bereit, Tilly?",
                                 "Entonces se merece nuestro mejor hechizo. ¿Lista, Tilly?",
                                 "Alors elle aura notre plus beau sort. Prête, Tilly ?")),
         ], "CastLight", ("Tilly", "Joy", T("Even the tea is glowing!", "Даже чай светится!", "Sogar der Tee leuchtet!",
                                            "¡Hasta el té brilla!", "Même le thé brille !")),
                              # All three stand on the lantern's near side, toward the garden, so that the view
                              # keeps clear of the court's fog beyond it, a narrow screen's too.
                              places=[(garden, (-3, -1)), (garden, (-2, -2)), (garden, (-1, -2))],
                              then=tea_mid_spell, after=tea_gone_cold)),
    ])

    def first_half(s):
        # Tilly tries the half of a weed spell that she knows, and it comes out as a sneeze, in petals.
        say(s, "Tilly", "Talk", T("I know the first half of a weed spell! Watch!",
                                  "Я знаю первую половинку заклинания от сорняков! Смотри!",
                                  "Ich kenne die erste Hälfte von einem Unkrautzauber! Pass auf!",
                                  "¡Me sé la primera mitad de un hechizo contra las malas hierbas! ¡Mira!",
                                  "Je connais la première moitié d'un sort contre les mauvaises herbes ! Regarde !"))
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.wait(0.8)
        s.bubble("Tilly", "Surprise", T("Ahh... ahh... ATCHOO!", "А... а... АПЧХИ!", "Hah... hah... HATSCHI!",
                                        "Aa... aa... ¡ACHÍS!", "Ah... ah... ATCHOUM !"), seconds=2.2)
        s.wait(1.0)
        s.sound("object_magic", 1.4, 0.6)
        s.glow("garden_bed_west", "#ffb0d8", 2.2)
        s.spawn("garden_bed_west", "PetalBurst", 3.6)
        s.wait(1.4)
        say(s, "Player", "Joy", T("Petals everywhere. That's a sneezing spell, Tilly.",
                                  "Повсюду лепестки. Это чихательное заклинание, Тилли.",
                                  "Überall Blütenblätter. Das ist ein Niesezauber, Tilly.",
                                  "Pétalos por todas partes. Eso es un hechizo de estornudo, Tilly.",
                                  "Des pétales partout. C'est un sort d'éternuement, Tilly."))
        say(s, "Tilly", "Sad", T("It's the first half. Is the second half the weeding?",
                                 "Это первая половинка. А вторая — это прополка?",
                                 "Das ist die erste Hälfte. Ist die zweite das Jäten?",
                                 "Es la primera mitad. ¿La segunda es la de quitar hierbas?",
                                 "C'est la première moitié. La deuxième, c'est le désherbage ?"))
        say(s, "Player", "Joy", T("It is. Let me do the second half.", "Она самая. Вторую половинку сделаю я.",
                                  "Genau. Die zweite Hälfte übernehme ich.", "Esa misma. La segunda mitad la hago yo.",
                                  "Exactement. La deuxième moitié, je m'en charge."))

    def false_alarm(s):
        # The spell is over, and the sneeze that was in it very nearly comes back.
        say(s, "Tilly", "Surprise", T("Ahh... ahh...", "А... а...", "Hah... hah...", "Aa... aa...", "Ah... ah..."), seconds=2.2)
        say(s, "Tilly", "Joy", T("No. False alarm.", "Нет. Ложная тревога.", "Nein. Falscher Alarm.", "No. Falsa alarma.",
                                 "Non. Fausse alerte."), seconds=2.2)

    def telling_the_seeds(s):
        # Wren is at the bed telling her seeds where they go as the scene opens, and the hero hears it on her way over.
        calls_out(s, "Wren", "Talk", T("...and you lot go at the back, because you'll be tall.",
                                       "...а вы, ребята, назад: вы же вырастете высокими.",
                                       "...und ihr da kommt nach hinten, ihr werdet nämlich groß.",
                                       "...y vosotras, al fondo, que vais a ser altas.",
                                       "... et vous, derrière, parce que vous serez grandes."))

    def talking_to_seeds(s):
        # She does not stop for the hero at once: the hero asks once Wren's words to the seeds are over.
        s.time = max(s.time, 3.4)
        say(s, "Player", "Surprise", T("Wren, are you talking to the seeds?", "Рен, ты разговариваешь с семенами?",
                                       "Wren, redest du mit den Samen?", "Wren, ¿estás hablando con las semillas?",
                                       "Wren, tu parles aux graines ?"))
        say(s, "Wren", "Joy", T("They listen better than Bertram.", "Они слушают получше Бертрама.",
                                "Die hören besser zu als Bertram.", "Escuchan mejor que Bertram.",
                                "Elles écoutent mieux que Bertram."))

    def best_part(s):
        say(s, "Player", "Joy", T("What will they be?", "А что из них вырастет?", "Was wird denn daraus?",
                                  "¿Y qué saldrá?", "Et qu'est-ce que ça va donner ?"))
        say(s, "Wren", "Joy", T("No idea! That's the best part of seeds.", "Понятия не имею! В этом вся прелесть семян.",
                                "Keine Ahnung! Das ist ja das Schöne an Samen.", "¡Ni idea! Eso es lo mejor de las semillas.",
                                "Aucune idée ! C'est ça, le meilleur, avec les graines."))

    chapter.task(day2, "Beds", 108, garden, "01_area/garden_bed_west_v1_icon", [
        (T("Weed the bed by the wall", "Прополоть клумбу у стены", "Das Beet an der Mauer jäten",
           "Desherbar el parterre del muro", "Désherber le massif près du mur"), 1,
         lambda s: renovation(s, story, "garden_bed_west", ["Tilly"], None, "CastStar",
                              ("Tilly", "Joy", T("Sneezing spells are pretty too.", "Чихательные тоже красивые.",
                                                 "Niesezauber sind auch hübsch.",
                                                 "Los hechizos de estornudo también son bonitos.",
                                                 "Les sorts d'éternuement sont jolis aussi.")),
                              before=first_half, after=false_alarm)),
        (T("Plant the bed by the hedge", "Засадить клумбу у живой изгороди", "Das Beet an der Hecke bepflanzen",
           "Plantar el parterre del seto", "Planter le massif près de la haie"), 1,
         lambda s: (telling_the_seeds(s), renovation(s, story, "garden_bed_east", ["Wren"], [
             ("Wren", "Talk", T("I saved these seeds for years. Nobody ever asked what I'd plant.",
                                "Я годами копила эти семена. Никто ни разу не спросил, что я посажу.",
                                "Diese Samen habe ich jahrelang aufgehoben. Niemand hat je gefragt, was ich pflanzen würde.",
                                "Guardé estas semillas durante años. Nadie me preguntó nunca qué plantaría.",
                                "J'ai gardé ces graines des années. Personne ne m'a jamais demandé ce que je planterais.")),
             ("Player", "Joy", T("I'm asking now. Show me where.", "Вот я и спрашиваю. Покажи, куда.",
                                 "Ich frage jetzt. Zeig mir, wo.", "Te lo pregunto ahora. Enséñame dónde.",
                                 "Je te le demande maintenant. Montre-moi où.")),
         ], "CastWater", ("Wren", "Joy", T("They like it here.", "Им здесь нравится.", "Sie mögen es hier.",
                                           "Aquí les gusta.", "Elles se plaisent ici.")),
                              before=talking_to_seeds, after=best_part))),
    ])

    def dusting_again(s):
        # Bertram is at the hedge with his duster before the others come over, and has started on it again from the top.
        s.sound("object_broom_sweep", 2.0, 0.6, at=0.3)
        plays(s, "garden_hedge", "HedgeRustles", 2.4, at=0.3)
        calls_out(s, "Bertram", "Talk", T("Tuesday's dusting did not take, madam. I have begun again from the top.",
                                          "Во вторник я её протирал, сударыня, да не впрок. Начал заново, с верхушки.",
                                          "Das Abstauben vom Dienstag hat nichts genützt, gnädige Frau. Ich fange oben neu an.",
                                          "El plumero del martes no sirvió, señora. He vuelto a empezar por arriba.",
                                          "Le coup de plumeau de mardi n'a servi à rien, madame. J'ai recommencé par le haut."))

    def one_does_what_one_can(s):
        s.time = max(s.time, 3.4)
        say(s, "Wren", "Joy", T("You dusted a hedge? Twice?", "Вы протирали изгородь? Дважды?",
                                "Sie haben eine Hecke abgestaubt? Zweimal?", "¿Le ha quitado el polvo a un seto? ¿Dos veces?",
                                "Vous avez épousseté une haie ? Deux fois ?"))
        say(s, "Bertram", "Sad", T("One does what one can, Miss Wren.", "Что могу, то и делаю, барышня.",
                                   "Man tut, was man kann, Fräulein Wren.", "Uno hace lo que puede, señorita Wren.",
                                   "On fait ce qu'on peut, mademoiselle Wren."))
        say(s, "Player", "Joy", T("May I try something with more magic in it?", "Можно я попробую что-нибудь поволшебнее?",
                                  "Darf ich es mit etwas mehr Zauber versuchen?", "¿Puedo probar algo con un poco más de magia?",
                                  "Je peux essayer quelque chose d'un peu plus magique ?"))
        # He tucks the duster away and steps back from the hedge, to give the spell its room, saying so as he goes.
        s.bubble("Bertram", "Talk", T("By all means, madam. I shall stand well back. With the duster.",
                                      "Прошу вас, сударыня. Я отойду подальше. Вместе с метёлкой.",
                                      "Aber bitte, gnädige Frau. Ich trete ein Stück zurück. Mit dem Staubwedel.",
                                      "Faltaría más, señora. Me apartaré. Con el plumero.",
                                      "Je vous en prie, madame. Je recule. Avec mon plumeau."), seconds=3.2)
        s.walk("Bertram", garden, bertram_steps_back, seconds=0.8, longest=2.0, delay=0.1)
        s.wait(0.8)
        s.face("Bertram", story.world(garden, story.AREAS[garden]["spots"]["garden_hedge"]))

    def bramble_knot(s):
        say(s, "Wren", "Surprise", T("It has a shape now!", "У неё теперь есть форма!", "Jetzt hat sie eine Form!",
                                     "¡Ahora tiene forma!", "Elle a enfin une forme !"), seconds=2.2)
        # Wren asks the hero to try the knot at the hedge's roots, and the stage goes on in a level.
        s.bubble("Wren", "Talk", T("The roots are still one big bramble knot. Will you untangle it? I'd only land in it.",
                                   "Корни всё ещё сплелись в колючий узел. Распутаешь? Я бы в него только приземлилась.",
                                   "Die Wurzeln sind noch ein einziger Dornenknoten. Entwirrst du ihn? Ich würde nur darin landen.",
                                   "Las raíces siguen hechas un nudo de zarzas. ¿Lo desenredas tú? Yo solo aterrizaría encima.",
                                   "Les racines sont encore un gros nœud de ronces. Tu le démêles ? Moi, j'atterrirais dedans."),
                 seconds=4.0)
        s.wait(4.2)
        s.bubble("Player", "Joy", T("Leave it to me. Stand well back, Wren.", "Предоставь это мне. Отойди подальше, Рен.",
                                    "Überlass das mir. Geh lieber ein Stück zurück, Wren.", "Déjamelo a mí. Apártate bien, Wren.",
                                    "Laisse-moi faire. Recule bien, Wren."), seconds=2.6)
        s.wait(2.8)

    # Bertram's step back from the hedge, to the grass before it, clear of the hero's row.
    bertram_steps_back = (-1, -8)

    # Where the owl watches the planter from, behind Wren on the lawn, and where he comes down beside her.
    OWL_WATCHES, OWL_COMES_DOWN, OWL_HOME = (-2, 0), (-4, -2), (-2, -4)

    def button_watches(s, stage):
        s.sound("assistant_fly", 1.4, 0.6, at=0.2)
        s.send("owl", garden, OWL_WATCHES, at=0.2)
        stage(s)

    def not_yet(s):
        # Wren sees the spell still in the hero's fingers as she comes from the hedge, and cannot wait for the roses.
        calls_out(s, "Wren", "Surprise", T("Oh! Are you doing it now? Right now?", "Ой! Прямо сейчас? Прямо сейчас?",
                                           "Oh! Jetzt gleich? Wirklich jetzt?", "¡Ay! ¿Ya? ¿Ahora mismo?",
                                           "Oh ! Maintenant ? Tout de suite ?"))
        s.wait(0.4)

    def the_brass_label(s):
        say(s, "Wren", "Talk", T("This planter had roses once. Then the owl took the little brass label.",
                                 "Когда-то в этой кадке росли розы. А потом сова утащила латунную табличку.",
                                 "In diesem Kübel wuchsen einmal Rosen. Dann hat die Eule das kleine Messingschild geklaut.",
                                 "En esta jardinera hubo rosas. Luego la lechuza se llevó la plaquita de latón.",
                                 "Autrefois, il y avait des roses dans cette jardinière. Puis la chouette a pris la petite "
                                 "étiquette en laiton."))
        say(s, "Player", "Joy", T("Button again? That owl must have a whole museum somewhere.",
                                  "Опять Пуговка? У этой совы где-то целый музей.",
                                  "Schon wieder Knopf? Diese Eule hat irgendwo ein ganzes Museum.",
                                  "¿Otra vez Botón? Esa lechuza debe de tener un museo entero en algún sitio.",
                                  "Encore Bouton ? Cette chouette doit avoir tout un musée quelque part."))
        not_shiny(s)

    def not_shiny(s):
        # The thief comes down to see what is new in the planter, and Wren will not have him near her roses.
        s.sound("assistant_fly", 1.4, 0.7)
        s.walk("owl", garden, OWL_COMES_DOWN, longest=3.0)
        s.wait(0.8)
        s.face("Wren", story.world(garden, OWL_COMES_DOWN))
        say(s, "Wren", "Angry", T("Don't even look at them, Button. Roses aren't shiny.",
                                  "Даже не смотри на них, Пуговка. Розы не блестят.",
                                  "Schau sie nicht mal an, Knopf. Rosen glänzen nicht.",
                                  "Ni las mires, Botón. Las rosas no brillan.",
                                  "Ne les regarde même pas, Bouton. Les roses, ça ne brille pas."))
        say(s, "owl", "Sad", T("Hoo...", "Угу...", "Huu...", "Uh...", "Hou..."), seconds=1.6)
        # He sulks off home to the street, out of everybody's way.
        s.sound("assistant_fly", 1.4, 0.7)
        s.send("owl", street, OWL_HOME)
        s.wait(0.6)
        say(s, "Wren", "Joy", T("He'll be back for the watering can. It has a brass spout.",
                                "Она ещё вернётся за лейкой. У лейки латунный носик.",
                                "Er kommt wieder, wegen der Gießkanne. Die hat eine Messingtülle.",
                                "Volverá por la regadera. Tiene el pitorro de latón.",
                                "Il reviendra pour l'arrosoir. Il a un bec en laiton."))

    chapter.task(day2, "Hedge", 109, garden, "01_area/garden_hedge_v1_icon", [
        (T("Trim the wild hedge", "Подстричь дикую изгородь", "Die wilde Hecke schneiden",
           "Podar el seto salvaje", "Tailler la haie sauvage"), 1,
         # Bertram is at work on the hedge as the scene opens; the spell waits for a little talk and for him to step
         # back, and it is his look at the trimmed hedge that comes first.
         lambda s: (dusting_again(s), renovation(
             s, story, "garden_hedge", ["Wren", "Bertram"], None, "CastEasy",
             ("Bertram", "Joy", T("Splendid. I shall still dust it on Tuesdays.", "Превосходно. Но по вторникам я всё равно буду её протирать.",
                                  "Prächtig. Dienstags staube ich sie trotzdem ab.",
                                  "Espléndido. Aun así, los martes le quitaré el polvo.",
                                  "Splendide. Je l'époussetterai quand même le mardi.")),
             before=one_does_what_one_can, after=bramble_knot, level=HEDGE_LEVEL, zoom=story.CLOSE_ZOOM + 6,
             places=[(garden, place) for place in (beside_bertram, beyond_the_hero, at_the_hedge)]))),
        (T("Fill the empty planter", "Наполнить пустую кадку", "Den leeren Pflanzkübel füllen",
           "Llenar la jardinera vacía", "Remplir la jardinière vide"), 1,
         # Here the roses come before anyone speaks; Wren's story of the planter follows them, and Button with it.
         lambda s: button_watches(s, lambda s: renovation(s, story, "garden_planter", ["Wren"], None, "CastWater",
                                                          ("Wren", "Joy", T("Roses again!", "Снова розы!", "Wieder Rosen!",
                                                                            "¡Otra vez rosas!", "Revoilà des roses !")),
                              # The hero comes from the hedge and stands on the planter's near side; Wren, beyond
                              # the planter on the house's side, where the bush at the garden's edge no longer hides
                              # her to the waist.
                              before=not_yet, places=[(garden, (-6, -1)), (garden, (-4, -1))], after=the_brass_label))),
    ])

    def wrens_plans(s):
        # Wren has drawn the bench fourteen times: two of her plans stand on the spot for a moment each. The view
        # comes back close to the bench as the talk's window goes.
        s.camera(*bench_view.pop(), blend_in=0.8)
        s.bubble("Wren", "Joy", T("Wait! I have plans. Plan one!", "Стойте! У меня есть планы. План первый!",
                                  "Halt! Ich habe Pläne. Plan eins!", "¡Esperad! Tengo planes. ¡Plan uno!",
                                  "Attendez ! J'ai des plans. Plan un !"), seconds=2.4)
        s.wait(0.6)
        s.sound("object_magic", 1.4, 0.6)
        s.put_on("garden_bench", "v1")
        s.glow("garden_bench", "#c8ffd8", 2.0)
        s.wait(1.4)
        s.bubble("Wren", "Talk", T("Or plan fourteen. Greener.", "Или план четырнадцатый. Позеленее.",
                                   "Oder Plan vierzehn. Grüner.", "O el plan catorce. Más verde.",
                                   "Ou le plan quatorze. Plus vert."), seconds=2.4)
        s.wait(0.6)
        s.sound("object_magic", 1.4, 0.6)
        s.put_on("garden_bench", "v2")
        s.glow("garden_bench", "#c8ffd8", 2.0)
        s.wait(1.4)
        s.bubble("Orrin", "Joy", T("Both lovely, Wren. Let our witch choose.", "Оба чудесны, Рен. Пусть выберет наша ведьма.",
                                   "Beide wunderbar, Wren. Lassen wir unsere Hexe wählen.",
                                   "Los dos preciosos, Wren. Que elija nuestra bruja.",
                                   "Ils sont charmants tous les deux, Wren. Laissons notre sorcière choisir."), seconds=2.6)
        s.wait(2.8)

    # Where the four stand about the bench, and how far the view moves from their middle while they talk: Orrin, at
    # the picture's left edge, stood behind his own portrait in the dialog, and Wren, in its middle, behind the card.
    BENCH_PLACES = [(-3, -9), (-6, -6), (-4, -9), (-5, -7)]
    BENCH_VIEW = (-1.5, -0.85)
    bench_view = []

    def the_house_next(s):
        # Orrin hands her the next day's first task, whose card shows beside his words; Wren, who stands in the middle
        # of the picture, stays in sight above it, and Orrin, at the picture's left edge, where his portrait stood
        # over him, in sight beside it.
        clear_of_the_window(s, story, garden, BENCH_PLACES, BENCH_VIEW)
        s.dialog([
            ("Orrin", "Joy", T("Tomorrow we wake the house itself. It has kept its eyes shut long enough.",
                               "Завтра разбудим сам дом. Хватит ему жмуриться.",
                               "Morgen wecken wir das Haus selbst. Es hat lange genug die Augen zugemacht.",
                               "Mañana despertaremos a la casa. Ya ha tenido los ojos cerrados bastante tiempo.",
                               "Demain, c'est la maison que nous réveillerons. Elle a gardé les yeux fermés assez longtemps."),
             [111]),
        ])

    def book_shaped_dent(s):
        # Tilly is at the bench first and calls the others over while Orrin comes up the path.
        calls_out(s, "Tilly", "Surprise", T("Orrin, hurry! There's a bench here with a book-shaped dent in it!",
                                            "Оррин, скорее! Тут скамейка, а на ней вмятина в форме книжки!",
                                            "Orrin, schnell! Hier ist eine Bank mit einer Delle in Buchform!",
                                            "¡Orrin, corra! ¡Aquí hay un banco con un hueco con forma de libro!",
                                            "Orrin, vite ! Il y a un banc avec un creux en forme de livre !"))
        bench_view.append(clear_of_the_window(s, story, garden, BENCH_PLACES, BENCH_VIEW))

    chapter.task(day2, "GardenBench", 110, garden, "01_area/garden_bench_v1_icon", [
        (T("Mend the garden bench", "Починить садовую скамейку", "Die Gartenbank reparieren",
           "Arreglar el banco del jardín", "Réparer le banc du jardin"), 1,
         lambda s: renovation(s, story, "garden_bench", ["Orrin", "Tilly", "Wren"], [
             ("Orrin", "Talk", T("This was my favourite bench. I read the whole library here, one summer at a time.",
                                 "Это была моя любимая скамейка. Я прочёл тут всю библиотеку, лето за летом.",
                                 "Das war meine Lieblingsbank. Hier habe ich die ganze Bibliothek gelesen, einen Sommer nach dem anderen.",
                                 "Este era mi banco favorito. Aquí leí toda la biblioteca, verano tras verano.",
                                 "C'était mon banc préféré. J'y ai lu toute la bibliothèque, un été après l'autre.")),
             ("Tilly", "Joy", T("Then you need it back. Old people need benches.",
                                "Значит, её надо вам вернуть. Старичкам нужны скамейки.",
                                "Dann brauchst du sie wieder. Alte Leute brauchen Bänke.",
                                "Pues hay que devolvérselo. Los viejitos necesitan bancos.",
                                "Alors il te le faut. Les vieux ont besoin de bancs.")),
             ("Orrin", "Joy", T("Thank you, Tilly. I think.", "Спасибо, Тилли. Наверное.", "Danke, Tilly. Glaube ich.",
                                "Gracias, Tilly. Creo.", "Merci, Tilly. Je crois.")),
         ], "CastFire", ("Orrin", "Joy", T("Ah. Just as I remember.", "Ах. Совсем как раньше.", "Ah. Genau wie früher.",
                                           "Ah. Tal como lo recuerdo.", "Ah. Comme dans mon souvenir.")),
                              before=book_shaped_dent, then=wrens_plans, after=the_house_next,
                              # About the bench on the grass, clear of the path behind it, whose edge would hide all
                              # of Wren but her head, each in a column of their own: they all come from the planter's
                              # side, Orrin last, so he takes the near place and the hero, who comes first, goes
                              # round behind the bench to the far one, past Bertram's place by the hedge.
                              places=[(garden, place) for place in BENCH_PLACES], in_sight=dict(back=False))),
    ])
    chapter.link(day2, ("Path", "GardenLanterns"), ("Path", "Beds"), ("GardenLanterns", "Hedge"), ("Beds", "Hedge"),
                 ("Hedge", "GardenBench"))

    # Day 3: the manor's front.
    chapter.label("day3_title", T("Day 3. The boarded windows", "День 3. Заколоченные окна",
                                  "Tag 3. Die vernagelten Fenster", "Día 3. Las ventanas tapiadas",
                                  "Jour 3. Les fenêtres condamnées"))
    s = chapter.scene("Day3Opening", garden, "The third day opens: the manor's dark front, seen from the garden.")
    places = story.stands_near(garden, (-2, -4), 2)
    front = story.framing(garden, [(-2, -4)] + places)
    # The view holds on the dark front, wide, and before anybody moves a board creaks on a window, then another, as if
    # the house stirred in its sleep. Only then does she come up the path, and Orrin, who has stood before it since
    # first light, says how long it has been dark while she comes; the view comes in on the two once the talk turns
    # to Wren.
    day_begins(s, story, garden, (front, story.WIDE_ZOOM - 8), [], waiting=[("Orrin", places[1])])
    s.face("Orrin", story.world(garden, (-2, -4)), at=0.1)
    s.sound("object_wooden_crack", 1.0, 0.45, at=s.time + 0.1)
    s.sound("object_wooden_crack", 1.2, 0.7, at=s.time + 1.2)
    s.send("Player", garden, places[0], at=s.time + 0.6, near=story.DAY_WALK_UP)
    s.wait(1.8)
    s.bubble("Orrin", "Sad", T("The windows have been boarded up for eleven winters.",
                               "Окна заколочены уже одиннадцать зим.",
                               "Die Fenster sind seit elf Wintern vernagelt.",
                               "Las ventanas llevan tapiadas once inviernos.",
                               "Les fenêtres sont condamnées depuis onze hivers."), seconds=3.4)
    s.wait(0.6)
    s.arrive("Player", longest=COMING_UP)
    windows = story.world(garden, (-2, -4))
    s.face("Player", windows)
    s.wait(2.6)
    say(s, "Player", "Joy", T("Eleven winters? Then it is high time they saw a morning.",
                              "Одиннадцать зим? Значит, им давно пора увидеть утро.",
                              "Elf Winter? Dann wird es höchste Zeit, dass sie einen Morgen sehen.",
                              "¿Once inviernos? Entonces ya es hora de que vean una mañana.",
                              "Onze hivers ? Alors il est grand temps qu'elles voient un matin."), pause=0.4)
    s.camera(front, story.fitting(story.CLOSE_ZOOM + 4, front, story.world(garden, (-2, -4)),
                                  [story.world(garden, place) for place in places]), blend_in=2.0, at=s.time - 0.6)
    say(s, "Orrin", "Joy", T("Wren has been waiting for this. She has a plan for it. Several, I fear.",
                             "Рен давно этого ждёт. У неё есть план. Боюсь, даже несколько.",
                             "Wren wartet schon lange darauf. Sie hat einen Plan dafür. Mehrere, fürchte ich.",
                             "Wren lleva tiempo esperándolo. Tiene un plan. Varios, me temo.",
                             "Wren attend ce moment depuis longtemps. Elle a un plan. Plusieurs, j'en ai peur."), pause=0.0)
    s.wait(LAST_WORDS_CLEAR)
    day3 = chapter.day(3, [("Coins", 300), ("Booster2", 1), ("Crystals", 1)], [[("Booster3", 1), ("Mortar", 1)]],
                       s.save(), "day3_title")

    def boards_come_off(s):
        # Wren's broom prises the boards off, one window after another, and the broken panes look out.
        s.bubble("Wren", "Joy", T("Boards first. Stand back!", "Сначала доски. Отойдите!", "Erst die Bretter. Zurücktreten!",
                                  "Primero las tablas. ¡Atrás!", "D'abord les planches. Reculez !"), seconds=2.2)
        s.wait(0.8)
        for window in ("facade_window_west", "facade_window_middle", "facade_window_east"):
            s.sound("object_wooden_crack", 1.2, 0.7)
            s.change_sprite(window, "facade_window_broken_r")
            s.wait(0.7)
        s.wait(0.4)
        # Her words of the first night, which Orrin, who forgets names but never a good line, finishes for her.
        say(s, "Orrin", "Surprise", T("Broken glass behind every one.", "За каждой — битое стекло.",
                                      "Hinter jedem Brett nur Scherben.", "Cristales rotos detrás de todas.",
                                      "Du verre brisé derrière chacune."))
        say(s, "Player", "Joy", T("Well, that is what a witch...", "Что ж, на то я и...", "Na gut, dafür gibt es ja...",
                                  "Bueno, para eso estamos...", "Bon, c'est à ça que sert..."), seconds=2.2)
        say(s, "Orrin", "Joy", T("...is for. I know, my dear. You said so on the first night. I wrote it down.",
                                 "...ведьма. Знаю, знаю. Ты сказала это в первый же вечер. Я записал.",
                                 "...Hexen. Ich weiß, meine Liebe. Das hast du am ersten Abend gesagt. Ich habe es mir "
                                 "aufgeschrieben.",
                                 "...las brujas. Ya lo sé, querida. Lo dijiste la primera noche. Lo apunté.",
                                 "...une sorcière. Je sais, ma chère. Tu l'as dit le premier soir. Je l'ai noté."))

    def house_wakes(s):
        # As the new panes go in, the lamps of the rooms behind them flare up one after another: the house can see again.
        for number, lamp in enumerate(HOUSE_LAMPS_SEEN):
            plays(s, lamp, "HouseLampWakes", 3.0, at=s.time + 2.0 + 0.4 * number)

    # The lamps of the house that the windows' view takes in, from the ground up: the parlour's, by the door, and the two
    # in the roof, above Orrin's words (the landing's is behind them).
    HOUSE_LAMPS_SEEN = ("HouseLights.Parlour.Heart", "HouseLights.DormerWest.Heart", "HouseLights.DormerEast.Heart")

    def boards_creak(s):
        # Wren, under the middle window first, hears the boards creak while the others come up the path.
        calls_out(s, "Wren", "Surprise", T("Listen! The boards are creaking. The house wants to look out!",
                                           "Слышите? Доски скрипят. Дому хочется выглянуть наружу!",
                                           "Hört ihr? Die Bretter knarren. Das Haus will hinausschauen!",
                                           "¿Lo oís? Las tablas crujen. ¡La casa quiere asomarse!",
                                           "Vous entendez ? Les planches grincent. La maison veut regarder dehors !"))

    chapter.task(day3, "Windows", 111, garden, "01_area/facade_window_west_v1_icon", [
        (T("Unboard the windows", "Снять доски с окон", "Die Bretter von den Fenstern nehmen",
           "Quitar las tablas de las ventanas", "Ôter les planches des fenêtres"), 1,
         lambda s: renovation(s, story, "facade_window_west", ["Orrin", "Wren"], [
             ("Wren", "Talk", T("All three at once? Bertram says one must never rush a window.",
                                "Все три сразу? Бертрам говорит, окна торопить нельзя.",
                                "Alle drei auf einmal? Bertram sagt, bei einem Fenster darf man nichts überstürzen.",
                                "¿Las tres a la vez? Bertram dice que a una ventana nunca hay que meterle prisa.",
                                "Les trois d'un coup ? Bertram dit qu'il ne faut jamais brusquer une fenêtre.")),
             ("Orrin", "Joy", T("Bertram has never seen a witch in a hurry.",
                                "Бертрам просто не видел, как торопится ведьма.",
                                "Bertram hat noch nie eine Hexe in Eile gesehen.",
                                "Bertram nunca ha visto a una bruja con prisa.",
                                "Bertram n'a jamais vu une sorcière pressée.")),
         ], "RainbowCast", ("Orrin", "Joy", T("The house can see again.", "Дом снова видит.", "Das Haus kann wieder sehen.",
                                              "La casa vuelve a ver.", "La maison y voit de nouveau clair.")),
                              before=boards_creak, then=boards_come_off, during=house_wakes,
                              # She stands on the path before the west window and the hedge, between Orrin under
                              # that window and Wren under the middle one, so that her spell rises in the middle of
                              # the picture, against the wall she mends. The view takes in the three of them and the
                              # three windows, whose panes stand some two cells up the wall from their spots.
                              places=[(garden, (-1, -3)), (garden, (-1, -2)), (garden, (0, -3))],
                              also=[(garden, (1, 0)), (garden, (2, -1)), (garden, (2, -5))], in_sight={})),
    ])

    def door_key(s):
        # The manor's brass key, which Button carries about in his beak and the hero and Bertram after him.
        s.props["DoorKey"] = {"children": {"Picture": {"position": [0, 0.62], "scale": 0.3, "components": {
            "SpriteRenderer": {"sprite": "all/thought_key", "sortingLayer": "Effects", "sortingOrder": 2, "color": "#ffffff00"},
            "Animation": {"playAutomatically": True, "clip": {"length": 0.5, "tracks": {"alpha": [[0, 0], [0.2, 0], [0.5, 1]]}}}}}}}

    def owl_flies(s, cell, seconds=1.0):
        s.walk("owl", garden, cell, seconds)

    def key_first(s):
        door_key(s)
        s.carry("owl", "DoorKey", None, at=0.0)
        # Button lands beyond the two, where a narrow screen loses him: the view widens to him while the hero speaks to
        # him, and then goes back to the two.
        perch, meeting = (-1, -9), story.stands_near(garden, (-1, -5), 2)
        middle = story.framing(garden, [perch] + meeting)
        view = story.fitting(view_of(story, garden), middle, story.world(garden, perch),
                             [story.world(garden, place) for place in meeting])
        s.camera(middle, view, blend_in=0.8)
        # She sees what he carries as he comes in on the wing, and he answers once he has landed.
        s.send("owl", garden, perch)
        s.wait(2.0)
        say(s, "Player", "Surprise", T("Button! Is that a key in your beak?", "Пуговка! Это у тебя ключ в клюве?",
                                       "Knopf! Ist das ein Schlüssel in deinem Schnabel?",
                                       "¡Botón! ¿Eso que llevas en el pico es una llave?",
                                       "Bouton ! C'est une clé que tu as dans le bec ?"), seconds=2.8)
        s.arrive("owl", longest=2.0)
        say(s, "owl", "Joy", T("Hoo!", "Угу!", "Huhu!", "¡Uh-uh!", "Hou !"), seconds=1.6)
        s.face("Bertram", story.world(garden, perch))
        say(s, "Bertram", "Angry", T("Button. That is not a spoon.", "Пуговка. Это не ложка.", "Knopf. Das ist kein Löffel.",
                                     "Botón. Eso no es una cucharilla.", "Bouton. Ceci n'est pas une cuillère."))
        say(s, "Bertram", "Sad", T("He knows, madam. That is what worries me.", "Она это знает, сударыня. Это-то меня и тревожит.",
                                   "Das weiß er, gnädige Frau. Genau das macht mir Sorgen.",
                                   "Lo sabe, señora. Eso es lo que me preocupa.",
                                   "Il le sait, madame. C'est bien ce qui m'inquiète."))

    # When the owl's bow has brought the key down to the hero's hand.
    KEY_SET_DOWN = 0.45

    def key_found(s):
        door_key(s)
        owl_flies(s, story.cells_near(garden, (-1, -8), 4)[3])
        s.wait(1.2)
        s.cast("CastStar")
        s.burst("Player")
        s.sound("hero_get_object", 1.5, 0.9)
        s.wait(1.2)
        # Button swaps the key for the star: he bows and sets it down before the hero, and she picks it up.
        s.marker("owl", "PlayAnimation", "setDown 0.3")
        s.carry("owl", "DoorKey", s.time + KEY_SET_DOWN, at=0.0)
        picked_up = s.time + KEY_SET_DOWN
        say(s, "Bertram", "Joy", T("The front door key! And my second-best spoon.",
                                   "Ключ от парадной двери! И моя вторая любимая ложка.",
                                   "Der Haustürschlüssel! Und mein zweitbester Löffel.",
                                   "¡La llave de la puerta! Y mi segunda mejor cucharilla.",
                                   "La clé de la porte ! Et ma deuxième plus belle cuillère."), seconds=3.0)
        s.flag("FrontDoorKeyFound")
        say(s, "Tilly", "Surprise", T("What will Button do with a star?", "А что Пуговка будет делать со звездой?",
                                      "Was macht Knopf denn mit einem Stern?", "¿Qué hará Botón con una estrella?",
                                      "Qu'est-ce que Bouton va faire d'une étoile ?"))
        say(s, "Player", "Joy", T("Put it in his museum, I expect.", "Положит в свой музей, наверное.",
                                  "Er stellt ihn in sein Museum, schätze ich.", "Ponerla en su museo, supongo.",
                                  "La mettre dans son musée, j'imagine."))
        # She hands the key to Bertram, who keeps it from now on, and means to see to it before it meets its door.
        s.carry("Player", "DoorKey", s.time - picked_up, at=picked_up)
        s.carry("Bertram", "DoorKey", None)
        say(s, "Bertram", "Talk", T("Allow me, madam. A key like that deserves a proper polish.",
                                    "Позвольте, сударыня. Такой ключ заслуживает хорошей полировки.",
                                    "Gestatten Sie, gnädige Frau. So ein Schlüssel verdient eine ordentliche Politur.",
                                    "Permítame, señora. Una llave así merece un buen pulido.",
                                    "Permettez, madame. Une clé pareille mérite un bon coup de chiffon."))

    chapter.task(day3, "Key", 112, garden, "chapter1/task_door", [
        (T("Ask Bertram for the door key", "Спросить у Бертрама ключ", "Bertram nach dem Schlüssel fragen",
           "Pedir a Bertram la llave", "Demander la clé à Bertram"), 1,
         lambda s: (s.sound("object_metal_scratch", 1.2, 0.6, at=0.4), story_beat(s, story, garden, (-1, -5), ["Bertram"], [
             ("Player", "Talk", T("Bertram, the front door is locked. Where is the key?",
                                  "Бертрам, парадная дверь заперта. Где ключ?",
                                  "Bertram, die Haustür ist verschlossen. Wo ist der Schlüssel?",
                                  "Bertram, la puerta principal está cerrada. ¿Dónde está la llave?",
                                  "Bertram, la porte d'entrée est fermée. Où est la clé ?"), "thought_key"),
             ("Bertram", "Sad", T("On its hook, madam, where it has hung for forty years. Until this morning.",
                                  "На крючке, сударыня, где висел сорок лет. До сегодняшнего утра.",
                                  "An seinem Haken, gnädige Frau, wo er seit vierzig Jahren hängt. Bis heute Morgen.",
                                  "En su gancho, señora, donde lleva cuarenta años colgada. Hasta esta mañana.",
                                  "À son crochet, madame, où elle pend depuis quarante ans. Jusqu'à ce matin.")),
         ], after=key_first))),
        (T("Coax the key from the owl", "Выманить ключ у совы", "Der Eule den Schlüssel abschwatzen",
           "Sacarle la llave a la lechuza", "Amadouer la chouette pour la clé"), 1,
         lambda s: story_beat(s, story, garden, (-1, -8), ["Bertram", "Tilly"], [
             ("Tilly", "Talk", T("Button swaps! Give him something shinier and he'll drop the key.",
                                 "Пуговка любит меняться! Дай ей что-нибудь поблестящее — она бросит ключ.",
                                 "Knopf tauscht gern! Gib ihm etwas Glänzenderes, dann lässt er den Schlüssel fallen.",
                                 "¡A Botón le encantan los trueques! Dale algo más brillante y soltará la llave.",
                                 "Bouton adore les échanges ! Donne-lui quelque chose de plus brillant et il lâchera la clé.")),
             ("Player", "Joy", T("Something shinier than a key... how about a star?",
                                 "Что-нибудь ярче ключа... может, звёздочку?",
                                 "Etwas Glänzenderes als ein Schlüssel... wie wäre es mit einem Stern?",
                                 "Algo más brillante que una llave... ¿qué tal una estrella?",
                                 "Quelque chose de plus brillant qu'une clé... que dirais-tu d'une étoile ?")),
         ], after=key_found)),
    ])

    def wren_sweeps(s):
        # She sweeps her way along the porch, and the breeze takes her broom while she is still on her way.
        s.sound("object_broom_sweep", 2.0, 0.9)
        s.send("Wren", garden, (-2, -3))
        s.wait(1.2)
        # She calls up a breeze to help the broom along, which has ideas of its own.
        s.marker("Wren", "PlayAnimation", "StartWind")
        s.marker("Wren", "PlayAnimation", "EndWind", at=s.time + 1.8)
        s.wait(1.2)
        s.bubble("Wren", "Surprise", T("Whoa! The broom wants to go left!", "Ой! Метла хочет влево!",
                                       "Hoppla! Der Besen will nach links!", "¡Uy! ¡La escoba quiere ir a la izquierda!",
                                       "Oh là ! Le balai veut aller à gauche !"), seconds=2.4)
        s.camera(story.world(garden, (-2, -3)), story.CLOSE_ZOOM, 1.6, blend_in=0.3, blend_out=0.5, shake=0.2)
        s.wait(2.6)
        s.bubble("Player", "Joy", T("Well, the porch is clean. So is half the garden.", "Что ж, крыльцо чистое. И полсада заодно.",
                                    "Na, die Veranda ist sauber. Der halbe Garten auch.",
                                    "Bueno, el porche está limpio. Y medio jardín también.",
                                    "Eh bien, le perron est propre. La moitié du jardin aussi."), seconds=2.8)
        s.wait(1.8)
        # The wind drops her where it likes, as the hero says it, and she makes the best of it.
        s.sound("assistant_fly", 1.6, 0.8)
        s.walk("Wren", garden, (-3, -3))
        s.wait(1.2)
        s.face("Wren", story.world(garden, (-2, -4)))
        say(s, "Wren", "Joy", T("And... a perfect stop! You saw that, didn't you?",
                                "И... идеальная остановка! Ты же видела?",
                                "Und... eine perfekte Bremsung! Das hast du gesehen, oder?",
                                "Y... ¡un frenazo perfecto! Lo has visto, ¿verdad?",
                                "Et... un arrêt parfait ! Tu as vu, hein ?"))
        say(s, "Player", "Joy", T("I saw. So did the flower bed.", "Видела. И клумба тоже видела.",
                                  "Hab ich. Das Blumenbeet auch.", "Lo he visto. Y el parterre también.",
                                  "J'ai vu. Le massif de fleurs aussi."))
        say(s, "Wren", "Sad", T("The flower bed can keep that to itself.", "Клумба могла бы и помолчать.",
                                "Das Blumenbeet kann das für sich behalten.", "El parterre se lo puede callar.",
                                "Le massif peut garder ça pour lui."))

    chapter.task(day3, "Porch", 113, garden, "chapter1/task_path", [
        (T("Sweep the porch with Wren", "Подмести крыльцо вместе с Рен", "Mit Wren die Veranda fegen",
           "Barrer el porche con Wren", "Balayer le perron avec Wren"), 1,
         lambda s: story_beat(s, story, garden, (-1, -4), ["Wren"], [
             ("Wren", "Talk", T("Let me do the porch. With the broom and a little wind spell. Please watch, it's very professional.",
                                "Крыльцо я беру на себя. Метлой и капелькой ветра. Смотри, это очень профессионально.",
                                "Lass mich die Veranda machen. Mit dem Besen und einem kleinen Windzauber. Schau zu, das ist sehr professionell.",
                                "Déjame el porche a mí. Con la escoba y un hechizo de viento pequeñito. Mira, es muy profesional.",
                                "Laisse-moi le perron. Avec le balai et un petit sort de vent. Regarde, c'est très professionnel.")),
             ("Player", "Joy", T("I'm watching. From a safe distance.", "Смотрю. С безопасного расстояния.",
                                 "Ich schaue zu. Aus sicherer Entfernung.", "Te miro. Desde una distancia prudente.",
                                 "Je regarde. À bonne distance.")),
         ], after=wren_sweeps)),
    ])

    def polished_key(s):
        # Bertram has kept the key since the owl let go of it, and brings it to the door himself. The hero takes it,
        # and turns to Wren, who has knocked on this door every morning for years.
        door_key(s)
        s.carry("Bertram", "DoorKey", None, at=0.0)
        say(s, "Bertram", "Talk", T("The key, madam. I polished it. Twice.", "Ключ, сударыня. Я его начистил. Дважды.",
                                    "Der Schlüssel, gnädige Frau. Ich habe ihn poliert. Zweimal.",
                                    "La llave, señora. La he pulido. Dos veces.", "La clé, madame. Je l'ai polie. Deux fois."))
        s.face("Player", story.world(garden, (-2, -3)))
        say(s, "Player", "Joy", T("This time it will say \"come in\", Wren.", "На этот раз она скажет «войдите», Рен.",
                                  "Diesmal sagt sie „Herein“, Wren.", "Esta vez dirá «adelante», Wren.",
                                  "Cette fois, elle répondra « entrez », Wren."))
        say(s, "Wren", "Joy", T("I'll knock anyway. Just in case.", "Я всё равно постучу. На всякий случай.",
                                "Ich klopfe trotzdem. Man weiß ja nie.", "Yo llamaré igual. Por si acaso.",
                                "Je frapperai quand même. Au cas où."))
        s.sound("object_hammer_knock", 1.4, 0.6, at=s.time - 1.2)

    DOOR_VIEW = (1.2, -1.2)

    def front_door_turn(s):
        s.wait(0.4)
        # Orrin, before the steps, stands where his portrait shows on a narrow screen: the view draws back for the talk
        # at the door, and stays back until it glides on to the courtyard.
        clear_of_the_window(s, story, garden, [(-1, -4), (-1, -6), (-1, -3), (-2, -3), (-2, -2)], DOOR_VIEW)
        s.brightness(garden, 0.7, 4.0)
        s.sound("hero_talk_sad", 1.5, 0.8)
        talk_in_sight(s, story, [
            ("Bertram", "Sad", T("The hall, madam. I'm afraid the dark came in and made itself at home.",
                                 "Холл, сударыня. Боюсь, темнота вошла и расположилась как у себя дома.",
                                 "Die Halle, gnädige Frau. Ich fürchte, die Dunkelheit ist eingezogen und macht es sich gemütlich.",
                                 "El vestíbulo, señora. Me temo que la oscuridad entró y se instaló como en su casa.",
                                 "Le hall, madame. Je crains que l'obscurité ne soit entrée et ne s'y sente comme chez elle.")),
            ("Orrin", "Surprise", T("And there is a letter on the mat. Sealed in green wax. I know that wax.",
                                    "А на коврике письмо. С зелёной печатью. Я знаю этот сургуч.",
                                    "Und auf der Matte liegt ein Brief. Mit grünem Wachs versiegelt. Ich kenne dieses Wachs.",
                                    "Y hay una carta en el felpudo. Sellada con lacre verde. Conozco ese lacre.",
                                    "Et il y a une lettre sur le paillasson. Scellée de cire verte. Je connais cette cire.")),
        ], back=False)
        s.letter("letter_varnish_sale", T(
            "To whom it may concern. The sale of Lumenfold is signed. On the winter solstice the manor will be pulled "
            "down, unless it is, by then, inhabited and lit. A dark old house can hardly manage that. Kind regards, "
            "Silas Varnish, land agent.",
            "Всем, кого это касается. Договор о продаже Люменфолда подписан. В зимнее солнцестояние усадьбу снесут, "
            "если к тому дню она не будет обитаема и освещена. Тёмному старому дому это вряд ли под силу. "
            "С наилучшими пожеланиями, Сайлас Варниш, земельный агент.",
            "An alle, die es angeht. Der Verkauf von Lumenfold ist unterschrieben. Zur Wintersonnenwende wird das Herrenhaus "
            "abgerissen, es sei denn, es ist bis dahin bewohnt und beleuchtet. Was einem dunklen alten Haus wohl "
            "kaum gelingen dürfte. Mit freundlichen Grüßen, Silas Varnish, Grundstücksmakler.",
            "A quien corresponda. La venta de Lumenfold está firmada. En el solsticio de invierno la mansión será "
            "derribada, salvo que para entonces esté habitada e iluminada. Muy difícil para una casa vieja y oscura. "
            "Atentamente, Silas Varnish, agente inmobiliario.",
            "À qui de droit. La vente de Lumenfold est signée. Au solstice d'hiver, le manoir sera démoli, à moins "
            "qu'il ne soit d'ici là habité et éclairé. Ce qui, pour une vieille maison plongée dans le noir, me "
            "paraît bien difficile. Cordialement, Silas Varnish, agent immobilier."),
            T("A letter in green wax", "Зелёная печать", "Ein grünes Siegel", "Una carta con lacre verde",
              "Une lettre à la cire verte"),
            T("S. Varnish", "С. Варниш", "S. Varnish", "S. Varnish", "S. Varnish"))
        # Tilly asks and Bertram answers over the letter, in the view of the door; the window opens for the hero and
        # Orrin alone, so that the two of them stand near enough to read between its portraits on a narrow screen.
        say(s, "Tilly", "Surprise", T("Who is Silas Varnish? Is he a dragon?", "Кто такой Сайлас Варниш? Он дракон?",
                                      "Wer ist Silas Varnish? Ist er ein Drache?", "¿Quién es Silas Varnish? ¿Es un dragón?",
                                      "Qui est Silas Varnish ? C'est un dragon ?"))
        s.face("Bertram", story.world(*s.places["Tilly"]))
        say(s, "Bertram", "Sad", T("Worse, miss. A land agent.", "Хуже, барышня. Земельный агент.",
                                   "Schlimmer, kleines Fräulein. Ein Grundstücksmakler.", "Peor, señorita. Un agente inmobiliario.",
                                   "Pire, mademoiselle. Un agent immobilier."))
        talk_in_sight(s, story, [
            ("Player", "Angry", T("Inhabited and lit? Then that is exactly what it will be. Every room of it.",
                                  "Обитаема и освещена? Значит, такой она и будет. Каждая комната.",
                                  "Bewohnt und beleuchtet? Genau das wird es sein, bis in den letzten Winkel.",
                                  "¿Habitada e iluminada? Pues así estará. Hasta la última estancia.",
                                  "Habité et éclairé ? Alors il le sera. Jusqu'à la dernière pièce.")),
            ("Orrin", "Joy", T("Then we start behind the house, in the courtyard. The fountain there was once the "
                               "manor's pride.",
                               "Тогда начнём за домом, во дворе. Фонтан там когда-то был гордостью усадьбы.",
                               "Dann fangen wir hinter dem Haus an, im Innenhof. Der Brunnen dort war einst der Stolz des Herrenhauses.",
                               "Entonces empezaremos detrás de la casa, en el patio. Su fuente fue el orgullo de la mansión.",
                               "Alors commençons derrière la maison, dans la cour. Sa fontaine faisait autrefois la fierté du manoir.")),
        ], back=False)
        courtyard = "05_pond"
        centre = story.world(courtyard, (-4, -4))
        # The view goes to the courtyard as the chapter's music rises. Once the fog has gone, the dry fountain that the
        # next day wakes stirs in its sleep: it gurgles and throws up a spark of its old magic, twice, and settles
        # again. The view comes back to the door as the music plays out, where Tilly has seen it, and Orrin knows why.
        s.camera(centre, story.WIDE_ZOOM, 7.6, blend_in=1.2, blend_out=1.0)
        s.wait(1.0)
        s.open_area(courtyard, centre)
        s.music("chapter_end_music", 8.9)
        s.wait(2.6)
        for seconds, then in ((1.6, 2.2), (1.2, 1.8)):
            s.sound("object_boiler_simmer", 1.6, 0.8)
            s.glow("courtyard_fountain", colour="#bfe6ff", seconds=2.0)
            s.burst("courtyard_fountain", seconds=seconds, at=s.time + 0.4)
            s.wait(then)
        s.wait(0.2)
        s.face("Tilly", centre)
        say(s, "Tilly", "Surprise", T("The fountain sparkled! All by itself!", "Фонтан заискрился! Сам по себе!",
                                      "Der Brunnen hat gefunkelt! Ganz von allein!", "¡La fuente ha echado chispas! ¡Ella sola!",
                                      "La fontaine a scintillé ! Toute seule !"))
        say(s, "Orrin", "Joy", T("It remembers, Tilly. Tomorrow we'll help it remember the rest.",
                                 "Он помнит, Тилли. А завтра мы поможем ему вспомнить остальное.",
                                 "Er erinnert sich, Tilly. Morgen helfen wir ihm, sich an den Rest zu erinnern.",
                                 "Se acuerda, Tilly. Mañana la ayudaremos a recordar lo demás.",
                                 "Elle se souvient, Tilly. Demain, nous l'aiderons à se rappeler le reste."))

    chapter.task(day3, "Door", 114, garden, "01_area/facade_door_v1_icon", [
        (T("Open the front door", "Открыть парадную дверь", "Die Haustür öffnen", "Abrir la puerta principal",
           "Ouvrir la porte d'entrée"), 2,
         # No window: Bertram holds out the key, and the hero answers the door that Wren knocks on every morning.
         lambda s: (renovation(s, story, "facade_door", ["Orrin", "Bertram", "Wren", "Tilly"], None, "CastLight",
                               ("Tilly", "Surprise", T("It's so dark inside...", "Внутри так темно...",
                                                       "Drinnen ist es so dunkel...", "Qué oscuro está dentro...",
                                                       "Il fait si noir dedans...")),
                              before=polished_key, after=front_door_turn,
                              # The hero, Bertram and Wren stay where they gathered at the door; Tilly, who comes
                              # from the garden's west side, stands on that side of them, and Orrin before the
                              # door's right-hand flower bed, where the lawn's edge hides nobody's legs.
                              places=[(garden, place) for place in ((-1, -4), (-1, -6), (-1, -3), (-2, -3), (-2, -2))]))),
    ])
    chapter.link(day3, ("Windows", "Key"), ("Windows", "Porch"), ("Key", "Door"), ("Porch", "Door"))

    chapter.rewards = [("Coins", 500), ("Booster3", 2), ("Crystals", 3)]
    chapter.label("chapter1FinishText", T(
        "The garden breathes again, and the manor's first lanterns glow!",
        "Сад снова дышит, и в усадьбе загорелись первые фонари!",
        "Der Garten atmet wieder, und die ersten Laternen des Herrenhauses leuchten!",
        "¡El jardín vuelve a respirar y brillan los primeros faroles de la mansión!",
        "Le jardin respire de nouveau, et les premières lanternes du manoir brillent !"))
