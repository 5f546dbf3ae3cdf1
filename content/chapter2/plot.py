"""The second chapter of the story: the courtyard, the greenhouse, the hall, the library and the secret room behind it,
over four days (see content/chapter1/README.md). content/chapter1/story.py reads it and writes the chapter's content."""

import importlib.util
import os

_first = importlib.util.spec_from_file_location("plot1", os.path.join(os.path.dirname(__file__), "..", "chapter1", "plot.py"))
plot1 = importlib.util.module_from_spec(_first)
_first.loader.exec_module(plot1)
T, story_beat = plot1.T, plot1.story_beat
busy_at, say, calls_out = plot1.busy_at, plot1.say, plot1.calls_out

renovation, task_opening, arrived = plot1.renovation, plot1.task_opening, plot1.arrived


# The last stages are scenes of their own shape: each is laid out in its own order from the pieces below, rather than
# in renovation()'s, and its people set off as it opens without holding it, so that whoever is already there has
# something to say or do while the others come up.

def spot_view(s, story, spot, stands, zoom=None, lift=0.0, blend_in=1.0, at=0.0):
    """The camera on a spot and the places of its people, framed as renovation() frames them, from the moment at. For
    a piece much larger than its people, the view that shows it whole is given back, for its change (else None)."""
    area = story.area_of_spot(spot)
    points = [story.world(area, story.AREAS[area]["spots"][spot])] + [story.world(*stand) for stand in stands]
    middle = [round(sum(p[0] for p in points) / len(points), 3), round(sum(p[1] for p in points) / len(points), 3)]
    view = zoom or plot1.view_of(story, area)
    whole_view = None
    if area in story.WHOLE_ROOMS:
        middle = story.room_middle(area)
    else:
        middle[1] = round(middle[1] + lift, 3)
        whole = story.framed(view, middle, points[0], points[1:], story.spot_box(area, spot))
        close = story.fitting(view, middle, points[0], points[1:])
        if whole[1] > close + plot1.WHOLE_PIECE_WIDER:
            whole_view, view = whole, close
        else:
            middle, view = whole
    s.camera(middle, view, blend_in=blend_in, at=at)
    return whole_view


def gather_at(s, story, spot, places):
    """places: (who, (area, cell)). The view takes in the spot and the places round it, and the people set off for
    them at once."""
    spot_view(s, story, spot, [place for _, place in places])
    set_off(s, places)


def set_off(s, walkers, at=0.2):
    """walkers: (who, (area, cell)). They set off for their places and the scene goes on at once."""
    for who, stand in walkers:
        s.send(who, *stand, at=at)


def come_up(s, story, walkers, toward, longest=plot1.COMING_UP):
    """The scene waits a moment for those who set off to stand in their places (one still far away comes on at the
    screen's edge), and they turn to what they came to see."""
    s.arrive(*walkers, longest=longest)
    for who in walkers:
        s.face(who, toward)


def spell(s, story, spot, kind, whole_view=None, long_cast=False):
    """The hero casts and the player picks the spot's look, which glows, in the spot's own manner (plot1.MANNERS); a
    light that is lit flares."""
    plot1.casts(s, story, spot, kind, plot1.MANNERS.get(spot, plot1.Manner()), whole_view, long_cast)


def day_scene(chapter, story, name, area, cell, tag, title, places=None):
    """A day's opening on its area: the day's title, and the scene with the two places where the hero and the one who
    greets the day stand (the nearest to the cell where the day begins, or places) and the view that takes in the
    two, as close as shows both whole. Each day's own opening writes what is seen and said."""
    chapter.label(tag, title)
    s = chapter.scene(name, area, "A day opens on the area it belongs to.")
    places = places or story.stands_near(area, cell, 2)
    middle = story.framing(area, [cell] + places)
    people = [story.world(area, place) for place in places]
    close = story.fitting(story.CLOSE_ZOOM + 2, middle, story.world(area, cell), people)
    return s, places, (middle, min(close, story.CLOSE_ZOOM + 12))


def opens(story, area, cell, words=None, then=None, then_at=None, back=None):
    """The end of a stage that opens the next area: the camera goes there and the fog parts. words: a bubble before,
    then: one said there once the fog has gone, by one standing at the cell then_at, whom the view comes closer on;
    back: one said by one of the people where they stand, once the view has come back to them."""
    if then and back:
        raise SystemExit("an opening has its last words either where the fog parts or back with its people")

    def write(s):
        if words:
            who, emoji, texts = words
            s.bubble(who, emoji, texts, seconds=2.8)
            s.wait(3.0)
        centre = story.world(area, cell)
        view = story.WIDE_ZOOM
        if area in story.WHOLE_ROOMS:
            centre, view = story.room_middle(area), story.ROOM_ZOOM
        # The view stays there for the line said once the fog has gone, or until it has come closer on its speaker.
        s.camera(centre, view, 4.6 + (1.2 if then_at else 3.0 if then else 0.0), blend_in=1.2, blend_out=1.0)
        s.wait(1.0)
        s.open_area(area, centre)
        s.wait(3.8)
        if then:
            who, emoji, texts = then
            # The closer view holds to the scene's end, and the line is read before the view glides back to the map.
            if then_at:
                s.camera(story.world(area, then_at), story.CLOSE_ZOOM, blend_in=1.0, blend_out=1.0)
            s.bubble(who, emoji, texts, seconds=2.8)
            s.wait(2.8 + plot1.LAST_WORDS_CLEAR)
        if back:
            plot1.say(s, *back)
    return write


def ambient_scenes(chapter, story):
    """What the manor's people do by themselves between the tasks of the second chapter, each to a beat of its own."""
    court, glass, hall, library = "05_pond", "06_laboratory", "02_hall", "03_directors_office"

    # He stands a long moment at the bench before he says anything, and the fish get an answer after another.
    chapter.ambient("AmbBertramByThePond", court, "Bertram stands by the pond with the fish, and his handkerchief.",
                    lambda s: busy_at(s, story, "Bertram", "pond_bench", [
                        (2.9, "say", "Sad", T("The fish are back. They come up to this bench as if someone still had bread "
                                              "for them.",
                                              "Рыбки вернулись. Подплывают к скамейке, будто у кого-то ещё найдётся для "
                                              "них хлеб.",
                                              "Die Fische sind wieder da. Sie kommen zur Bank, als hätte hier noch jemand "
                                              "Brot für sie.",
                                              "Los peces han vuelto. Se acercan al banco como si alguien aún tuviera pan "
                                              "para ellos.",
                                              "Les poissons sont revenus. Ils viennent au banc comme si quelqu'un avait "
                                              "encore du pain pour eux."), 3.8),
                        (7.2, "say", "Talk", T("I have no bread, fish. Only a handkerchief, and it is rather busy just now.",
                                               "Хлеба нет, рыбки. Есть только платок, и он сейчас очень занят.",
                                               "Ich habe kein Brot, ihr Fische. Nur ein Taschentuch, und das hat gerade "
                                               "viel zu tun.",
                                               "No tengo pan, peces. Solo un pañuelo, y ahora mismo está muy ocupado.",
                                               "Je n'ai pas de pain, les poissons. Rien qu'un mouchoir, et il est fort "
                                               "occupé en ce moment."), 3.6),
                    ]), start=203)

    # She greets the flower on her way to it; it wiggles (its glow), and she takes that for an answer.
    chapter.ambient("AmbWrenTalksToTheMoonflower", glass, "Wren talks to the moonflower, which has not bloomed yet.",
                    lambda s: busy_at(s, story, "Wren", "greenhouse_plant", [
                        (0.6, "say", "Talk", T("Good morning, little moon. Will you grow a bit for me today?",
                                               "Доброе утро, лунный цветочек. Подрастёшь сегодня чуть-чуть ради меня?",
                                               "Guten Morgen, kleine Mondblume. Wächst du heute ein bisschen für mich?",
                                               "Buenos días, lunita. ¿Crecerás un poquito hoy por mí?",
                                               "Bonjour, petite lune. Tu veux bien pousser un peu pour moi aujourd'hui ?"),
                         3.4),
                        (4.2, "glow", "#c8ffd8", 1.6),
                        (5.5, "say", "Joy", T("I'll take that wiggle as a yes.", "Будем считать, что это было «да».",
                                              "Das Wackeln heißt bestimmt Ja.", "Ese meneo lo tomo como un sí.",
                                              "Je prends ce frémissement pour un oui."), 2.6),
                    ], walk=1.8), start=205, end=208)

    # The shears are heard first: she is at work before she is proud of it.
    chapter.ambient("AmbWrenHeadGardener", glass, "Wren tries out her new title once more.",
                    lambda s: busy_at(s, story, "Wren", "greenhouse_table", [
                        (0.2, "sound", "object_grass_cut", 2.0),
                        (2.2, "say", "Joy", T("Head gardener. I've said it out loud forty times today. Forty-one.",
                                              "Главная садовница. Я сказала это вслух сорок раз за сегодня. Сорок один.",
                                              "Obergärtnerin. Ich habe es heute vierzig Mal laut gesagt. Einundvierzig.",
                                              "Jardinera jefa. Lo he dicho en voz alta cuarenta veces hoy. Cuarenta y una.",
                                              "Jardinière en chef. Je l'ai dit tout haut quarante fois aujourd'hui. "
                                              "Quarante et une."), 3.6),
                    ], walk=1.4), start=208)

    # The clock's face shines as he comes up, and he listens to it before he says why.
    chapter.ambient("AmbBertramAndTheClock", hall, "Bertram listens to the old clock, going again.",
                    lambda s: busy_at(s, story, "Bertram", "hall_clock", [
                        (1.2, "glow", "#ffe6b8", 2.6),
                        (3.3, "say", "Talk", T("Eight o'clock, and then nine. I had forgotten how pleasant it is when time "
                                               "moves.",
                                               "Восемь часов, а потом девять. Я и забыл, как приятно, когда время идёт.",
                                               "Acht Uhr, und dann neun. Ich hatte vergessen, wie angenehm es ist, wenn die "
                                               "Zeit vergeht.",
                                               "Las ocho, y luego las nueve. Había olvidado lo agradable que es que el "
                                               "tiempo avance.",
                                               "Huit heures, puis neuf. J'avais oublié combien il est agréable que le temps "
                                               "passe."), 3.8),
                    ], walk=1.1), start=211)

    # She lights it the moment she is there, and crows about it.
    chapter.ambient("AmbTillysHundredAndSecondCandle", hall, "Tilly lights one more candle, on purpose this time.",
                    lambda s: busy_at(s, story, "Tilly", "hall_candles", [
                        (1.0, "sound", "object_magic", 2.0),
                        (1.0, "glow", "#ffd27a", 2.4),
                        (1.4, "say", "Joy", T("The hundred and second candle! And I meant to light this one.",
                                              "Сто вторая свечка! И эту я зажгла нарочно.",
                                              "Die hundertzweite Kerze! Und diese wollte ich wirklich anzünden.",
                                              "¡La vela ciento dos! Y esta la quería encender.",
                                              "La cent deuxième bougie ! Et celle-là, je voulais l'allumer."), 3.2),
                    ], walk=1.0), start=214)

    chapter.ambient("AmbOrrinReads", library, "Orrin reads in his armchair and loses his page.",
                    lambda s: busy_at(s, story, "Orrin", "library_armchair", [
                        (2.4, "say", "Talk", T("Chapter nine... or was it ten? No matter. The book remembers.",
                                               "Глава девятая... или десятая? Неважно. Книга помнит.",
                                               "Kapitel neun... oder zehn? Egal. Das Buch weiß es noch.",
                                               "Capítulo nueve... ¿o era el diez? Da igual. El libro se acuerda.",
                                               "Chapitre neuf... ou dix ? Peu importe. Le livre s'en souvient."), 3.4),
                    ]), start=213)

    # Between the deed's finding and the great lantern, Orrin keeps going back to the chest to read it once more: he
    # reads it in silence first, by the chest's glow, and then says it aloud.
    chapter.ambient("AmbOrrinReadsTheDeed", "07_Secret_room", "Orrin reads the old deed again, to be sure.",
                    lambda s: busy_at(s, story, "Orrin", "secret_chest", [
                        (1.6, "glow", "#fff2c8", 2.6),
                        (3.4, "say", "Joy", T("\"Whoever keeps its light.\" I have read it seven times, and it says so "
                                              "every time.",
                                              "«Тому, кто хранит его свет». Я перечитал семь раз, и каждый раз там так и "
                                              "написано.",
                                              "„Wer sein Licht hütet.“ Ich habe es siebenmal gelesen, und jedes Mal steht "
                                              "es noch da.",
                                              "«A quien cuide su luz». Lo he leído siete veces, y cada vez dice lo mismo.",
                                              "« À qui garde sa lumière. » Je l'ai lu sept fois, et il dit chaque fois la "
                                              "même chose."), 3.8),
                        (7.5, "say", "Talk", T("Good. I should hate a deed that changed its mind.",
                                               "Вот и хорошо. Не люблю бумаги, которые передумывают.",
                                               "Gut so. Eine Urkunde, die es sich anders überlegt, könnte ich nicht leiden.",
                                               "Mejor. No soportaría una escritura que cambiara de opinión.",
                                               "Tant mieux. Je détesterais un acte qui change d'avis."), 3.0),
                    ]), end=217, after_flag="LumenfoldDeedFound", until_flag="LumenfoldSaved")

    # Once the manor is saved, the steward has what he wanted most: guests again. He waits for them at the garden's
    # gate, which squeaked at the last ones, promises for it on his way, and it squeaks behind his back.
    chapter.ambient("AmbBertramAwaitsTheGuests", "01_Area", "Bertram sees to the gate for the guests who come now.",
                    lambda s: busy_at(s, story, "Bertram", "garden_gate", [
                        (1.0, "say", "Joy", T("Guests on Sunday, madam. Real ones, with hats. The gate has promised not to "
                                              "squeak.",
                                              "В воскресенье гости, сударыня. Настоящие, в шляпах. Ворота обещали не "
                                              "скрипеть.",
                                              "Am Sonntag kommen Gäste, gnädige Frau. Echte, mit Hüten. Das Tor hat "
                                              "versprochen, nicht zu quietschen.",
                                              "El domingo hay invitados, señora. De verdad, con sombrero. La verja promete "
                                              "no chirriar.",
                                              "Des invités dimanche, madame. Des vrais, avec des chapeaux. Le portail a "
                                              "promis de se taire."), 3.8),
                        (4.9, "sound", "object_metal_scratch", 1.2),
                        (6.0, "say", "Talk", T("Forty spoons, all home again. I have counted them twice. Button, I am "
                                               "watching you.",
                                               "Сорок ложек, и все дома. Я пересчитал дважды. Пуговка, я за тобой слежу.",
                                               "Vierzig Löffel, alle wieder daheim. Zweimal gezählt. Knopf, ich habe dich "
                                               "im Auge.",
                                               "Cuarenta cucharillas, todas en casa. Las he contado dos veces. Botón, te "
                                               "estoy vigilando.",
                                               "Quarante cuillères, toutes rentrées. Je les ai comptées deux fois. Bouton, "
                                               "je t'ai à l'œil."), 3.8),
                    ], walk=1.6), after_flag="LumenfoldSaved")


def write(chapter, story):
    court, glass, hall, library, secret = "05_pond", "06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"
    chapter.illustration = "chapter2/Hall_and_Library_illustration"
    ambient_scenes(chapter, story)

    # The statue's task opens on a piece of her, underfoot on the flagstones, before anybody has said whose: Orrin,
    # there first, calls out as the hero comes over, and once she has stopped dead he turns to the rest of her.
    def statues_nose(s):
        spot = "courtyard_statue"
        # The cell nearest the statue on its right stands behind the courtyard's lantern, which hides Orrin there: he
        # waits on the statue's left, beside the hero's way in, where the statue's stage will want the two of them.
        point = task_opening(s, story, spot, ["Orrin"], places=[(-3, -6), (-2, -6)], waiting=["Orrin"])
        s.bubble("Orrin", "Surprise", T("Careful, my dear! You're standing on somebody's nose.",
                                        "Осторожно, дорогая! Ты стоишь на чьём-то носу.",
                                        "Vorsicht, meine Liebe! Du stehst auf jemandes Nase.",
                                        "¡Cuidado, querida! Estás pisando la nariz de alguien.",
                                        "Attention, ma chère ! Tu marches sur le nez de quelqu'un."), seconds=3.1, at=0.9)
        arrived(s, ["Player", "Orrin"], point, pause=0.9)
        s.wait(2.3)
        s.face("Player", story.world(court, (-3, -7)))
        say(s, "Player", "Surprise", T("Somebody's what?!", "На чьём?!", "Auf wessen was?!", "¿La nariz de quién?",
                                       "Le nez de qui ?!"), seconds=2.0, pause=0.9)
        say(s, "Orrin", "Joy", T("Hers. Come, I'll introduce you to the rest of her.",
                                 "Её. Идём, познакомлю тебя с тем, что от неё осталось.",
                                 "Ihrer. Komm, ich stelle dich dem Rest von ihr vor.",
                                 "De ella. Ven, te presento al resto.",
                                 "À elle. Viens, je vais te présenter le reste."), pause=0.0)
        s.face("Orrin", story.world(court, (-1, -5)), at=s.time - 0.8)
        s.wait(0.6)
        plot1.closing(s)

    chapter.openings[204] = statues_nose
    # Wren calls the hero over in a whisper: something has stirred in the pot she has watched for eleven years. The
    # view opens close on the pot and only then finds the two; they hold their breath, and a leaf moves.
    def moonflower_stirs(s):
        spot = "greenhouse_plant"
        point = task_opening(s, story, spot, ["Wren"], waiting=["Wren"], from_spot=8, found_at=1.0)
        s.bubble("Wren", "Joy", T("Psst! Not a sound. I think she moved a leaf.",
                                  "Тсс! Ни звука. По-моему, он шевельнул листком.",
                                  "Psst! Ganz leise. Ich glaube, sie hat ein Blatt bewegt.",
                                  "¡Chist! Ni un ruido. Creo que ha movido una hoja.",
                                  "Chut ! Pas un bruit. Je crois qu'elle a bougé une feuille."), seconds=3.0, at=0.8)
        arrived(s, ["Player", "Wren"], point, pause=1.0)
        s.wait(2.3)
        say(s, "Player", "Surprise", T("Who did?", "Кто?", "Wer denn?", "¿Quién?", "Qui ça ?"), seconds=2.0, pause=0.1)
        # Nobody breathes, and the leaf moves again.
        s.glow(spot, "#e8ffd8", 1.8)
        s.sound("object_tree_grow", 1.6, 0.35)
        s.wait(0.9)
        say(s, "Wren", "Joy", T("My moonflower. Eleven years asleep, and this morning she stretched.",
                                "Мой лунный цветок. Одиннадцать лет спал, а сегодня утром потянулся.",
                                "Meine Mondblume. Elf Jahre hat sie geschlafen, und heute Morgen hat sie sich gestreckt.",
                                "Mi flor de luna. Once años dormida, y esta mañana se ha estirado.",
                                "Ma fleur de lune. Onze ans endormie, et ce matin elle s'est étirée."), pause=0.0)
        plot1.closing(s)

    chapter.openings[208] = moonflower_stirs
    # It opens on Bertram beating the rolled-up carpet, before anybody has said a word; he beats it again as she comes
    # up, and when he says why he counted, she only looks at him.
    def carpet_beaten(s):
        spot = "hall_carpet"
        point = task_opening(s, story, spot, ["Bertram"], waiting=["Bertram"])
        s.sound("object_broom_sweep", 2.2, 0.8, at=0.1)
        s.bubble("Bertram", "Angry", T(
            "Out! Out, I say! Forty years of dust in one carpet, madam. I have counted every bit of it.",
            "Вон! Вон, кому говорят! Сорок лет пыли в одном ковре, сударыня. Я пересчитал каждую пылинку.",
            "Raus! Raus, sage ich! Vierzig Jahre Staub in einem Teppich, gnädige Frau. Ich habe jedes Körnchen gezählt.",
            "¡Fuera! ¡Fuera he dicho! Cuarenta años de polvo en una alfombra, señora. He contado cada mota.",
            "Dehors ! Dehors, j'ai dit ! Quarante ans de poussière dans un seul tapis, madame. J'ai compté chaque grain."),
            seconds=4.2, at=0.8)
        s.sound("object_broom_sweep", 1.6, 0.7, at=2.9)
        arrived(s, ["Player", "Bertram"], point, pause=1.4)
        s.wait(3.5)
        say(s, "Player", "Surprise", T("You counted the dust?", "Вы считали пыль?", "Sie haben den Staub gezählt?",
                                       "¿Ha contado el polvo?", "Vous avez compté la poussière ?"), pause=0.3)
        say(s, "Bertram", "Sad", T("There were no guests to count, madam.", "Гостей-то считать не приходилось, сударыня.",
                                   "Gäste gab es ja keine zu zählen, gnädige Frau.", "No había invitados que contar, señora.",
                                   "Il n'y avait pas d'invités à compter, madame."), pause=0.0)
        # The look between them, with nothing said, as the view goes back.
        s.face("Player", story.world(*s.places["Bertram"]), at=s.time - 1.0)
        plot1.closing(s)

    chapter.openings[212] = carpet_beaten
    # The nearest cell on the middle shelf's right stands in the wall, and those along the back of the room just before
    # the shelf or behind the desk: the hero stands between the shelves, Orrin on the floor before them and Tilly by
    # the hearth, where each bubble rises clear of the others' faces. Tilly is knocking on the shelf before anybody
    # comes, and knocks once more after Orrin's answer, as if the shelf might answer too.
    def shelf_knocked(s):
        spot = "library_shelf_middle"
        point = task_opening(s, story, spot, ["Orrin", "Tilly"], places=[(-1, -3), (-2, -5), (-1, -5)],
                             waiting=["Tilly"])
        s.sound("object_hammer_knock", 0.9, 0.6, at=0.2)
        s.sound("object_hammer_knock", 0.9, 0.5, at=0.6)
        s.bubble("Tilly", "Surprise", T("The map said there's a room behind here. Can a shelf have a secret?",
                                        "На карте за этой стеной комната. А у полки бывают секреты?",
                                        "Laut der Karte liegt hier dahinter ein Zimmer. Kann ein Regal ein Geheimnis haben?",
                                        "El mapa dice que aquí detrás hay una habitación. ¿Una estantería puede tener un secreto?",
                                        "La carte dit qu'il y a une pièce là derrière. Une étagère peut avoir un secret ?"),
                 seconds=3.8, at=0.9)
        arrived(s, ["Player", "Orrin", "Tilly"], point, pause=1.2)
        # Orrin answers once her question has been read, rather than over it.
        s.wait(max(2.8, round(0.9 + 3.8 - s.time, 2)))
        say(s, "Orrin", "Joy", T("In this house, my dear, everything can.", "В этом доме, милая, секреты бывают у всего.",
                                 "In diesem Haus, meine Liebe, hat alles ein Geheimnis.", "En esta casa, querida, todo puede tenerlo.",
                                 "Dans cette maison, ma chère, tout peut en avoir un."), pause=0.0)
        s.sound("object_hammer_knock", 0.9, 0.6, at=s.time - 0.3)
        s.wait(0.5)
        plot1.closing(s)

    chapter.openings[216] = shelf_knocked

    # Day 4: the courtyard, and the second chapter, which the day's card names over its title.
    chapter.label("day4_title_heading", T("Chapter Two", "Глава вторая", "Zweites Kapitel", "Capítulo dos",
                                          "Chapitre deux"))
    # Orrin has been standing by the dry fountain since first light: the view opens on its empty bowl and draws back to
    # find him there, and the hero coming up to him, as he speaks of it. He looks at the fountain that he speaks of as
    # he answers her. The cells nearest the day's spot lie behind the fountain's bowl: the hero stands on the open
    # flagstones to its left, and Orrin on its right, by the garden's gate.
    s, places, view = day_scene(chapter, story, "Day4Opening", court, (-4, -4), "day4_title", T(
        "Day 4. The silent courtyard", "День 4. Тихий двор", "Tag 4. Der stille Innenhof", "Día 4. El patio silencioso",
        "Jour 4. La cour silencieuse"), places=[(-8, -6), (-4, -8)])
    fountain = story.world(court, (-4, -4))
    plot1.day_begins(s, story, court, (fountain, story.CLOSE_ZOOM + 2), [("Player", places[0])],
                     waiting=[("Orrin", places[1])])
    s.camera(*view, blend_in=2.2, at=s.time - 0.6)
    s.wait(0.2)
    s.bubble("Orrin", "Talk", T("Once the fountain sang here all night long.", "Когда-то фонтан пел здесь всю ночь.",
                                "Früher hat der Brunnen hier die ganze Nacht gesungen.",
                                "Antes la fuente cantaba aquí toda la noche.",
                                "Autrefois, la fontaine chantait ici toute la nuit."), seconds=3.0)
    s.wait(0.5)
    s.arrive("Player", "Orrin", longest=plot1.COMING_UP)
    s.face("Player", story.world(court, places[1]))
    s.face("Orrin", fountain)
    s.wait(2.0)
    say(s, "Player", "Joy", T("Then we shall teach it to sing again. Do you still remember the tune?",
                              "Значит, научим его петь снова. Вы ещё помните мотив?",
                              "Dann bringen wir ihm das Singen wieder bei. Wissen Sie die Melodie noch?",
                              "Pues le enseñaremos a cantar otra vez. ¿Aún recuerda la melodía?",
                              "Alors, nous lui réapprendrons à chanter. Vous vous souvenez de l'air ?"), pause=0.0)
    say(s, "Orrin", "Joy", T("Every note, my dear. Names slip away from me, but never a good song.",
                             "До последней ноты, дорогая. Имена я забываю, а хорошую песню — никогда.",
                             "Jede Note, meine Liebe. Namen vergesse ich, aber nie ein gutes Lied.",
                             "Cada nota, querida. Los nombres se me escapan, pero una buena canción, nunca.",
                             "Chaque note, ma chère. J'oublie les noms, mais jamais une belle chanson."), pause=0.0)
    s.face("Orrin", story.world(court, places[0]), at=s.time - 1.6)
    s.wait(plot1.LAST_WORDS_CLEAR)
    opening = s.save()
    day = chapter.day(4, [("Coins", 300), ("Booster2", 1), ("Crystals", 1)], [[("Booster3", 1), ("Mortar", 1)]],
                      opening, "day4_title")

    # The second chapter's courtyard and greenhouse stages are each staged in their own way; these lay out what they
    # share: where the view looks, who comes over while who is already talking, and the spell that mends the spot.

    def framing_of(spot, stands, lift=0.0, zoom=None):
        """The view of a spot and the people round it, as (middle, zoom), and the wider view of a large piece as its
        look goes on (or None): stands as (area, cell)."""
        area = story.area_of_spot(spot)
        points = [story.world(area, story.AREAS[area]["spots"][spot])] + [story.world(*stand) for stand in stands]
        middle = [round(sum(p[0] for p in points) / len(points), 3),
                  round(sum(p[1] for p in points) / len(points) + lift, 3)]
        view = zoom or plot1.view_of(story, area)
        whole = story.framed(view, middle, points[0], points[1:], story.spot_box(area, spot))
        close = story.fitting(view, middle, points[0], points[1:])
        if whole[1] > close + plot1.WHOLE_PIECE_WIDER:
            return (middle, close), whole
        return whole, None

    def coming_over(s, spot, stands, lift=0.0, zoom=None, blend_in=0.8):
        """The view comes to a spot at once, and everyone sets off for their place there without the scene waiting for
        them: whoever is there already can speak while the others come up. stands: who and their (area, cell).
        Returns the wider view of a large piece, for mended()."""
        view, whole = framing_of(spot, [stand for _, stand in stands], lift, zoom)
        s.camera(*view, blend_in=blend_in)
        for order, (who, stand) in enumerate(stands):
            s.send(who, *stand, at=s.time + 0.1 * order)
        return whole

    def joined(s, spot, *walkers, longest=plot1.COMING_UP):
        """The talk goes on once the walkers stand in their places, turned to the spot; one still far away comes on
        after a few seconds at most."""
        s.arrive(*walkers, longest=longest)
        area = story.area_of_spot(spot)
        for who in walkers:
            s.face(who, story.world(area, story.AREAS[area]["spots"][spot]))

    def mended(s, spot, spell, whole=None, colour="#ffe6b8"):
        """The hero casts, the player picks the spot's look, and the new look glows, in the spot's own manner; a light
        that is lit flares."""
        plot1.casts(s, story, spot, spell, plot1.MANNERS.get(spot, plot1.Manner()), whole, colour=colour)

    def lantern_held_up(s):
        # Tilly lights her wand and waves it at the dark lantern as the hero's spell begins, to cheer it on.
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.wait(1.0)

    def two_lanterns(s):
        # Tilly's bubble grows up and to the right from her head, over the lantern that has just been lit: she speaks
        # once the player has seen it shine.
        s.face("Tilly", story.world(court, (0, -1)))
        say(s, "Tilly", "Surprise", T("Look, mine is flickering back at it. They're talking!",
                                      "Смотри, мой ему подмигивает. Они разговаривают!",
                                      "Schau, meine flackert zurück. Die beiden unterhalten sich!",
                                      "¡Mira, el mío le parpadea! ¡Están hablando!",
                                      "Regarde, la mienne lui fait des clins d'œil. Elles se parlent !"))
        say(s, "Player", "Joy", T("What are they saying?", "О чём же?", "Was sagen sie denn?", "¿Y qué se dicen?",
                                  "Et que se disent-elles ?"))
        say(s, "Tilly", "Joy", T("Lantern things. You wouldn't understand.", "О своём, о фонарном. Тебе не понять.",
                                 "Laternensachen. Das verstehst du nicht.", "Cosas de faroles. No lo entenderías.",
                                 "Des histoires de lanternes. Tu ne comprendrais pas."))

    def not_crying(s):
        # The lantern he polished for eleven years lights at last: Bertram has turned away to the pond to say so, and
        # turns back to her once she has let him have his pond.
        say(s, "Player", "Joy", T("Of course, Bertram. Ponds do that.", "Конечно, Бертрам. Пруды — они такие.",
                                  "Natürlich, Bertram. Teiche machen so etwas.", "Claro, Bertram. Los estanques son así.",
                                  "Bien sûr, Bertram. Les étangs font ça."))
        s.face("Bertram", story.world(court, (-8, -4)))
        say(s, "Bertram", "Joy", T("Thank you, madam. It is a very damp pond.", "Благодарю, сударыня. Очень уж он мокрый, этот пруд.",
                                   "Danke, gnädige Frau. Es ist ein sehr feuchter Teich.",
                                   "Gracias, señora. Es un estanque muy húmedo.",
                                   "Merci, madame. C'est un étang très humide."))

    def courtyard_lantern(s):
        # The day's first stage opens where its opening left the hero and Orrin, by the dry fountain, on the words of
        # the letter that ended the first chapter; then the view and the hero go over to the dark corner, where Tilly
        # waits with her lantern: she comes the last steps to it as the scene opens, and is there before the view.
        s.send("Tilly", court, (-1, 0), at=0.0, near=story.WALK_UP)
        here = [(-8, -6), (-4, -8)]
        s.send("Orrin", court, here[1], at=0.0)
        # Bertram makes his way round to his own lantern by the pond meanwhile, to be at it when the next stage opens.
        s.send("Bertram", court, (-8, -2), at=0.0)
        # The view takes in the whole of the hero's way, from the fountain at its foot to the dark lantern at its head,
        # so that she is seen all the way up to it, and comes closer on the lantern as she gets there.
        lantern = [(0, -2), (-1, 0)]
        way = story.framing(court, here + lantern + [story.AREAS[court]["spots"]["courtyard_lantern"]])
        s.camera(way, story.fitting(plot1.view_of(story, court), way, story.world(court, (0, -1)),
                                    [story.world(court, cell) for cell in here + lantern]), blend_in=0.6)
        s.wait(0.8)
        say(s, "Player", "Talk", T("\"Inhabited and lit,\" he wrote. Then let's light it.",
                                   "«Обитаема и освещена», — написал он. Ну так осветим!",
                                   "„Bewohnt und beleuchtet“, schreibt er. Dann mal Licht an.",
                                   "«Habitada e iluminada», escribió. Pues a iluminarla.",
                                   "« Habité et éclairé », a-t-il écrit. Alors, éclairons-le."))
        # She sets off as Orrin sends her on her way, and calls ahead for Tilly as she goes.
        s.face("Orrin", story.world(court, (0, -1)))
        s.send("Player", court, (0, -2))
        say(s, "Orrin", "Joy", T("Start in the darkest corner, my dear. Tilly's already on her way.",
                                 "Начни с самого тёмного угла, дорогая. Тилли уже бежит туда.",
                                 "Fang in der dunkelsten Ecke an, meine Liebe. Tilly ist schon unterwegs.",
                                 "Empieza por el rincón más oscuro, querida. Tilly ya va para allá.",
                                 "Commence par le coin le plus sombre, ma chère. Tilly y court déjà."))
        view, _ = framing_of("courtyard_lantern", [(court, cell) for cell in lantern], lift=0.9, zoom=34)
        s.camera(*view, blend_in=3.0)
        # Her call is read before the view, gliding on ahead of her to the corner, leaves her behind.
        say(s, "Player", "Surprise", T("Tilly? Where's that brave lantern of yours?",
                                       "Тилли? Где же твой храбрый фонарь?",
                                       "Tilly? Wo ist denn deine mutige Laterne?",
                                       "¿Tilly? ¿Dónde está ese farol tan valiente?",
                                       "Tilly ? Où est donc ta lanterne si courageuse ?"), seconds=2.2)
        # Tilly answers out of the dark at once, while the hero comes the last steps up to her.
        joined(s, "courtyard_lantern", "Tilly")
        say(s, "Tilly", "Talk", T("It's darker back here. My lantern says it isn't scared. I'm not either. Much.",
                                  "Здесь темнее. Мой фонарь говорит, что ему не страшно. И мне не страшно. Почти.",
                                  "Hier hinten ist es dunkler. Meine Laterne sagt, sie hat keine Angst. Ich auch nicht. Fast nicht.",
                                  "Aquí atrás está más oscuro. Mi farol dice que no tiene miedo. Yo tampoco. Casi.",
                                  "Il fait plus sombre par ici. Ma lanterne dit qu'elle n'a pas peur. Moi non plus. Presque."))
        joined(s, "courtyard_lantern", "Player")
        s.dialog([
            ("Player", "Joy", T("Then let's give your lantern a friend.", "Тогда найдём твоему фонарю друга.",
                                "Dann schenken wir deiner Laterne eine Freundin.", "Entonces busquemos un amigo para tu farol.",
                                "Alors trouvons une amie à ta lanterne.")),
            ("Tilly", "Joy", T("I'll wave my wand at it too. Lanterns like to be cheered on.",
                               "А я помашу ему палочкой. Фонари любят, когда их подбадривают.",
                               "Ich winke ihr mit meinem Zauberstab zu. Laternen mögen es, wenn man sie anfeuert.",
                               "Y yo agitaré la varita para animarlo. A los faroles les gusta que los animen.",
                               "Moi, je vais agiter ma baguette pour elle. Les lanternes aiment qu'on les encourage.")),
        ])
        lantern_held_up(s)
        mended(s, "courtyard_lantern", "CastLight")
        s.wait(1.0)
        two_lanterns(s)
        plot1.closing(s)

    def sunday_lantern(s):
        # Bertram is at his lantern by the pond already, polishing it as he has every Sunday, and has noticed what the
        # corner's new light is doing to it. The hero comes along the pond past his side: she stands on it, he on the
        # far one, a step in from the fence, which would hide him to the shoulders. Orrin, who greeted the day on the
        # path between the pond and the fountain, stands in her way: he goes to look at the dry fountain, the next task.
        s.send("Orrin", court, (-4, -8), at=0.2)
        coming_over(s, "pond_lantern", [("Bertram", (court, (-8, -2))), ("Player", (court, (-8, -4)))])
        s.sound("object_metal_scratch", 1.0, 0.4, at=0.3)
        s.sound("object_metal_scratch", 1.0, 0.4, at=1.8)
        s.wait(0.8)
        say(s, "Bertram", "Talk", T("Polish the glass, polish the brass. Every Sunday.",
                                    "Натереть стекло, натереть медь. Каждое воскресенье.",
                                    "Glas polieren, Messing polieren. Jeden Sonntag.",
                                    "Pulir el cristal, pulir el latón. Cada domingo.",
                                    "Astiquer le verre, astiquer le laiton. Tous les dimanches."), seconds=2.8)
        say(s, "Bertram", "Surprise", T("Madam. The lantern in the corner has been winking at mine. I do not approve.",
                                        "Сударыня. Тот фонарь в углу подмигивает моему. Я этого не одобряю.",
                                        "Gnädige Frau. Die Laterne in der Ecke zwinkert meiner zu. Das billige ich nicht.",
                                        "Señora. El farol del rincón le está guiñando al mío. No me parece bien.",
                                        "Madame. La lanterne du coin fait des clins d'œil à la mienne. Je n'approuve pas."))
        joined(s, "pond_lantern", "Player", "Bertram")
        s.dialog([
            ("Bertram", "Talk", T("I polished this lantern every Sunday for eleven years, madam. It never once lit.",
                                  "Одиннадцать лет я по воскресеньям чистил этот фонарь, сударыня. Он так ни разу и не зажёгся.",
                                  "Elf Jahre lang habe ich diese Laterne jeden Sonntag poliert, gnädige Frau. Sie hat nie gebrannt.",
                                  "Pulí este farol cada domingo durante once años, señora. Nunca se encendió.",
                                  "J'ai astiqué cette lanterne chaque dimanche pendant onze ans, madame. Elle ne s'est jamais allumée.")),
            ("Player", "Joy", T("It was waiting for the right Sunday.", "Он ждал подходящего воскресенья.",
                                "Sie hat auf den richtigen Sonntag gewartet.", "Esperaba el domingo adecuado.",
                                "Elle attendait le bon dimanche.")),
            ("Bertram", "Sad", T("It is Thursday, madam.", "Сегодня четверг, сударыня.", "Heute ist Donnerstag, gnädige Frau.",
                                 "Hoy es jueves, señora.", "Nous sommes jeudi, madame.")),
            ("Player", "Joy", T("Then it has waited long enough.", "Значит, хватит ему ждать.",
                                "Dann hat sie lange genug gewartet.", "Entonces ya ha esperado bastante.",
                                "Alors elle a assez attendu.")),
        ])
        mended(s, "pond_lantern", "CastLight")
        s.wait(0.4)
        # The lantern he polished for eleven years lights at last, and he turns away to the pond to say what he says.
        s.face("Bertram", story.world(court, (-2, -2)), at=s.time + 1.2)
        say(s, "Bertram", "Sad", T("I am not crying, madam. It is the pond.", "Я не плачу, сударыня. Это пруд.",
                                   "Ich weine nicht, gnädige Frau. Das ist der Teich.",
                                   "No estoy llorando, señora. Es el estanque.",
                                   "Je ne pleure pas, madame. C'est l'étang."), seconds=3.0)
        not_crying(s)
        # And he goes back to what he was doing when she came: the lantern has been lit, but it is still his to polish.
        s.sound("object_metal_scratch", 1.0, 0.4)
        plot1.closing(s)

    chapter.task(day, "Lanterns", 201, court, "05_pond/courtyard_lantern_v1_icon", [
        (T("Light the courtyard lantern", "Зажечь фонарь во дворе", "Die Laterne im Hof anzünden",
           "Encender el farol del patio", "Allumer la lanterne de la cour"), 1,
         courtyard_lantern),
        (T("Light the lantern by the pond", "Зажечь фонарь у пруда", "Die Laterne am Teich anzünden",
           "Encender el farol del estanque", "Allumer la lanterne près de l'étang"), 1,
         sunday_lantern),
    ])

    def fountain_tune(s):
        # Orrin, who forgets names and never a song, hums along with the water, and the two do not agree on the tune.
        s.face("Orrin", story.world(court, (-5, -7)))
        say(s, "Orrin", "Joy", T("Dum, de-dum, de-diddle-dum...", "Там-там, тарам-пам-пам...", "Dum, di-dum, di-dideldum...",
                                 "Tara, tarí, tarará...", "Tam, ta-dam, ta-di-da-dam..."), seconds=2.6)
        say(s, "Wren", "Surprise", T("That's not how it goes.", "Это не тот мотив.", "So geht die Melodie aber nicht.",
                                     "Así no es la canción.", "Ce n'est pas l'air, ça."))
        s.face("Orrin", story.world(court, (-4, -4)))
        say(s, "Orrin", "Talk", T("It is exactly how it goes, Wren. The fountain is out of tune.",
                                  "Именно так и поётся, Рен. Это фонтан фальшивит.",
                                  "Genau so geht sie, Wren. Der Brunnen singt falsch.",
                                  "Es exactamente así, Wren. La que desafina es la fuente.",
                                  "C'est exactement l'air, Wren. C'est la fontaine qui chante faux."))

    # Where Button waits at the courtyard's far corner, out of the pond's picture, and where he lands: on the pond's
    # near bank, a step from the hero, where the spoon in his beak shows.
    OWL_OVER_THE_COURT, OWL_BY_THE_POND = (0, -8), (-5, -3)

    def owl_waits(s):
        s.send("owl", court, OWL_OVER_THE_COURT, at=0.2)

    def spoon_fished_out(s):
        # The spoon that they meant to leave for Bertram does not stay at the bottom long: Button has seen it too. He
        # swoops down to the bank, the view widening to take him in, and is off with it.
        s.props["PondSpoon"] = {"children": {"Picture": {"position": [0, 0.62], "scale": 0.3, "components": {
            "SpriteRenderer": {"sprite": "all/thought_spoon", "sortingLayer": "Effects", "sortingOrder": 2,
                               "color": "#ffffff00"},
            "Animation": {"playAutomatically": True, "clip": {"length": 0.5, "tracks": {"alpha": [[0, 0], [0.2, 0], [0.5, 1]]}}}}}}}
        people = [(-5, -4), (-4, -5)]
        middle = story.framing(court, [OWL_BY_THE_POND] + people)
        view = story.fitting(story.CLOSE_ZOOM, middle, story.world(court, OWL_BY_THE_POND),
                             [story.world(court, place) for place in people])
        s.camera(middle, view, blend_in=0.8)
        s.sound("assistant_fly", 1.6, 0.7)
        s.walk("owl", court, OWL_BY_THE_POND, longest=3.0)
        s.wait(0.6)
        s.face("Wren", story.world(court, OWL_BY_THE_POND))
        s.face("Player", story.world(court, OWL_BY_THE_POND))
        s.carry("owl", "PondSpoon", None)
        s.sound("object_magic", 1.0, 0.4)
        s.wait(0.6)
        say(s, "owl", "Joy", T("Hoo!", "Угу!", "Huhu!", "¡Uh-uh!", "Hou !"), seconds=1.6)
        s.send("owl", court, OWL_OVER_THE_COURT)
        s.sound("assistant_fly", 1.6, 0.6)
        s.wait(0.8)
        s.face("Wren", story.world(court, (-5, -4)))
        say(s, "Wren", "Sad", T("...Or we could just not tell him at all.", "...Или можно вообще ему не говорить.",
                                "...Oder wir sagen ihm einfach gar nichts.", "...O mejor no le decimos nada.",
                                "...Ou alors, on ne lui dit rien du tout."))
        say(s, "Player", "Joy", T("Tell him what? I saw nothing.", "О чём? Я ничего не видела.",
                                  "Was denn sagen? Ich habe nichts gesehen.", "¿Decirle qué? Yo no he visto nada.",
                                  "Lui dire quoi ? Je n'ai rien vu."))

    FOUNTAIN_VIEW = (0.0, -0.8)

    def dry_fountain(s):
        # Orrin, who went to look at the dry fountain as the pond's lantern was lit, is humming its old song to it when
        # the scene opens, and its pipes gurgle back; Wren, who has been at them with her broom, says what they do.
        # The nearest cells stood Orrin behind the fountain's bowl, where its new jet hid him as he hummed: he keeps
        # the place by the garden's gate where he came to look at it, with the hero beside him before the bowl's right
        # side, and Wren on its left, all three on the open flagstones.
        coming_over(s, "courtyard_fountain", [("Orrin", (court, (-4, -8))), ("Wren", (court, (-6, -6))),
                                              ("Player", (court, (-5, -8)))])
        s.wait(0.5)
        say(s, "Orrin", "Joy", T("La, la-la... Come on, old friend. You know this one.",
                                 "Ла, ла-ла... Ну же, старина. Ты же знаешь эту песню.",
                                 "La, la-la... Na komm, alter Freund. Das Lied kennst du doch.",
                                 "La, la-la... Vamos, vieja amiga. Esta te la sabes.",
                                 "La, la-la... Allez, vieille amie. Tu la connais, celle-là."), seconds=3.0)
        s.sound("object_boiler_simmer", 2.2, 0.6)
        s.sound("object_metal_scratch", 1.2, 0.5, at=s.time + 1.0)
        s.wait(0.6)
        say(s, "Wren", "Angry", T("Hear that? It gurgles, but it won't sing.", "Слышите? Булькает, а петь не хочет.",
                                  "Hört ihr das? Er gluckert, aber singen will er nicht.",
                                  "¿Lo oís? Gorgotea, pero no quiere cantar.",
                                  "Vous entendez ? Elle gargouille, mais elle ne veut pas chanter."), seconds=2.8)
        joined(s, "courtyard_fountain", "Player", "Orrin", "Wren")
        # On a narrow screen the hero, beside Orrin, stands where Wren's portrait shows: the talk is seen from a little
        # further off, and the view comes back close for the spell.
        close = plot1.clear_of_the_window(s, story, court, [(-4, -8), (-6, -6), (-5, -8)], FOUNTAIN_VIEW)
        s.dialog([
            ("Player", "Surprise", T("Wren, what did you do to it?", "Рен, что ты с ним сделала?",
                                     "Wren, was hast du mit ihm gemacht?", "Wren, ¿qué le has hecho?",
                                     "Wren, qu'est-ce que tu lui as fait ?")),
            ("Wren", "Talk", T("I tried the pipes with my broom. The broom won.", "Я прочищала трубы метлой. Метла победила.",
                               "Ich wollte die Rohre mit dem Besen freimachen. Der Besen hat gewonnen.",
                               "Intenté desatascar las tuberías con la escoba. Ganó la escoba.",
                               "J'ai voulu déboucher les tuyaux avec mon balai. Le balai a gagné.")),
            ("Orrin", "Joy", T("Water remembers its way, [Player]. Just remind it gently. I'll hum it the tune.",
                               "Вода помнит свою дорогу, [Player]. Просто мягко ей напомни. А я напою мотив.",
                               "Wasser vergisst seinen Weg nicht, [Player]. Erinnere es nur sanft daran. Ich summe ihm die Melodie vor.",
                               "El agua recuerda su camino, [Player]. Solo recuérdaselo con suavidad. Yo le tararearé la melodía.",
                               "L'eau se souvient de son chemin, [Player]. Rappelle-le-lui doucement. Je lui fredonnerai l'air.")),
        ])
        s.camera(*close, blend_in=0.8)
        mended(s, "courtyard_fountain", "CastWater")
        s.wait(0.4)
        say(s, "Orrin", "Joy", T("Listen. It's singing again.", "Слышишь? Он снова поёт.", "Hör mal. Er singt wieder.",
                                 "Escucha. Vuelve a cantar.", "Écoute. Elle chante à nouveau."), seconds=2.6)
        fountain_tune(s)
        # The fountain has the last word, in the only voice its pipes had before.
        s.sound("object_boiler_simmer", 1.6, 0.6)
        s.wait(0.6)
        s.face("Wren", story.world(court, (-5, -7)))
        say(s, "Wren", "Surprise", T("...It heard you.", "...Он всё слышал.", "...Er hat dich gehört.", "...Te ha oído.",
                                     "...Elle t'a entendu."), seconds=2.2)
        plot1.closing(s)

    def murky_pond(s):
        # Wren has a go at the murky pond before the hero comes, with her broom's wind, and the pond gives it back; the
        # hero clears it without a word more, and only then does anyone see what lies at the bottom. The two stand
        # side by side at the pond's near corner, close up; the view widens to the whole pond as it clears.
        owl_waits(s)
        whole = coming_over(s, "pond_water", [("Wren", (court, (-4, -5))), ("Player", (court, (-5, -4)))])
        s.wait(0.8)
        say(s, "Wren", "Joy", T("I've got a plan: blow the muck to the far end!",
                                "У меня план: сдуть всю тину на тот конец!",
                                "Ich habe einen Plan: den Schlamm ans andere Ende pusten!",
                                "Tengo un plan: ¡soplar el lodo hasta el otro lado!",
                                "J'ai un plan : souffler la vase à l'autre bout !"), seconds=2.6)
        s.marker("Wren", "PlayAnimation", "StartWind")
        s.marker("Wren", "PlayAnimation", "EndWind", at=s.time + 1.8)
        s.sound("assistant_breeze", 2.0, 0.6)
        s.wait(2.2)
        say(s, "Wren", "Angry", T("It blew it back. Ponds have no manners.", "А он надул её обратно. Никаких манер у этого пруда.",
                                  "Er hat ihn zurückgepustet. Teiche haben kein Benehmen.",
                                  "Me lo ha devuelto. Los estanques no tienen modales.",
                                  "Il me l'a renvoyée. Les étangs n'ont aucune éducation."), seconds=2.8)
        joined(s, "pond_water", "Player", "Wren")
        say(s, "Player", "Joy", T("My turn, then.", "Тогда моя очередь.", "Dann bin ich dran.", "Pues me toca a mí.",
                                  "Alors, à moi."), seconds=2.0)
        mended(s, "pond_water", "CastWater", whole)
        s.wait(0.6)
        s.face("Wren", story.world(court, (-2, -2)))
        say(s, "Wren", "Surprise", T("Something's glinting at the bottom. Is that... a spoon?",
                                     "На дне что-то блестит. Это что... ложка?",
                                     "Da unten glitzert etwas. Ist das... ein Löffel?",
                                     "Algo brilla en el fondo. ¿Eso es... una cucharilla?",
                                     "Quelque chose brille au fond. C'est... une cuillère ?"))
        s.dialog([
            ("Player", "Joy", T("Button must have dropped it. Shall we tell Bertram?",
                                "Пуговка, видно, обронила. Скажем Бертраму?",
                                "Knopf muss ihn fallen gelassen haben. Sagen wir es Bertram?",
                                "Botón debió de dejarla caer. ¿Se lo decimos a Bertram?",
                                "Bouton a dû la laisser tomber. On le dit à Bertram ?")),
            ("Wren", "Joy", T("Let's let him find it. He'll be so happy he'll polish the pond.",
                              "Пусть сам найдёт. Он так обрадуется, что начистит весь пруд.",
                              "Soll er ihn doch selbst finden. Er wird sich so freuen, dass er den ganzen Teich poliert.",
                              "Que la encuentre él. Estará tan contento que pulirá el estanque.",
                              "Laissons-le la trouver. Il sera si content qu'il astiquera l'étang.")),
        ])
        spoon_fished_out(s)
        plot1.closing(s)

    chapter.task(day, "Fountain", 202, court, "05_pond/courtyard_fountain_v1_icon", [
        (T("Wake the dry fountain", "Разбудить сухой фонтан", "Den trockenen Brunnen wecken",
           "Despertar la fuente seca", "Réveiller la fontaine à sec"), 1,
         dry_fountain),
        (T("Clear the murky pond", "Очистить мутный пруд", "Den trüben Teich klären", "Limpiar el estanque turbio",
           "Nettoyer l'étang trouble"), 1,
         murky_pond),
    ])

    def pond_bench(s):
        # The stage opens on Orrin, already by the broken bench at the water, calling ducks that have not come for
        # eleven years; the hero comes over as he calls. The bench is mended on his memory of them, and he sets off on
        # an errand for ducks that may come again.
        coming_over(s, "pond_bench", [("Orrin", (court, (-5, -2))), ("Player", (court, (-7, -1)))])
        s.wait(0.9)
        say(s, "Orrin", "Joy", T("Here, ducks! Duck, duck, duck...", "Утя-утя-утя! Где вы, утки?",
                                 "Enten! Kommt, kommt, kommt...", "¡Patitos! Venid, venid, venid...",
                                 "Petits canards ! Venez, venez, venez..."), seconds=2.4)
        say(s, "Orrin", "Surprise", T("Ah, [Player]. Eleven years, and I still call them every morning.",
                                      "А, [Player]. Одиннадцать лет прошло, а я всё зову их по утрам.",
                                      "Ah, [Player]. Elf Jahre, und ich rufe sie noch jeden Morgen.",
                                      "Ah, [Player]. Once años, y todavía los llamo cada mañana.",
                                      "Ah, [Player]. Onze ans, et je les appelle encore chaque matin."))
        joined(s, "pond_bench", "Player", "Orrin")
        s.dialog([
            ("Orrin", "Sad", T("The old lady fed the ducks from this bench. There are no ducks now. There may be ducks again.",
                               "Старая хозяйка кормила уток с этой скамейки. Теперь уток нет. Может, ещё вернутся.",
                               "Die alte Dame hat von dieser Bank aus die Enten gefüttert. Jetzt gibt es keine Enten. Vielleicht kommen sie wieder.",
                               "La señora daba de comer a los patos desde este banco. Ya no hay patos. Puede que vuelvan.",
                               "La vieille dame nourrissait les canards depuis ce banc. Il n'y a plus de canards. Ils reviendront peut-être.")),
            ("Player", "Talk", T("Were there many ducks?", "А уток было много?", "Waren es viele Enten?",
                                 "¿Había muchos patos?", "Il y avait beaucoup de canards ?")),
            ("Orrin", "Joy", T("Seven. One of them bit me every Tuesday. I was very fond of her.",
                               "Семь. Одна щипала меня каждый вторник. Я её очень любил.",
                               "Sieben. Eine hat mich jeden Dienstag gezwickt. Ich hatte sie sehr gern.",
                               "Siete. Una me picaba todos los martes. Le tenía mucho cariño.",
                               "Sept. Une cane me pinçait tous les mardis. Je l'aimais beaucoup.")),
        ])
        mended(s, "pond_bench", "CastFire")
        s.wait(0.4)
        say(s, "Orrin", "Joy", T("I'll bring bread, just in case.", "На всякий случай принесу хлеба.",
                                 "Ich bringe Brot mit, für alle Fälle.", "Traeré pan, por si acaso.",
                                 "J'apporterai du pain, au cas où."), seconds=2.6)
        # He has an errand now, and says what else he will fetch as he turns to go to the kitchen.
        s.face("Orrin", story.world(court, (-7, -1)))
        say(s, "Orrin", "Joy", T("And a plaster, in case it's a Tuesday.", "И пластырь — вдруг сегодня вторник.",
                                 "Und ein Pflaster, falls heute Dienstag ist.", "Y una tirita, por si hoy es martes.",
                                 "Et un pansement, au cas où on serait mardi."))
        s.send("Orrin", court, (-2, -6))
        s.wait(0.6)
        # The hero, left by the bench, knows what day it is, and lets him go all the same.
        say(s, "Player", "Joy", T("It's Thursday, Orrin.", "Сегодня четверг, Оррин.", "Heute ist Donnerstag, Orrin.",
                                  "Hoy es jueves, Orrin.", "On est jeudi, Orrin."), seconds=2.4)
        plot1.closing(s)

    def nose_held(s):
        # Tilly says the spell with the hero, nose held tight, and waves her wand at the planter for good measure.
        s.marker("Tilly", "SetTrigger", "WaveWand")
        say(s, "Tilly", "Talk", T("Grow, liddle flowers, slowly ad gedtly...", "Цветите, цветочки, бедледдо и дежно...",
                                  "Wachst, ihr Blubed, gadz ladgsab ud sachte...",
                                  "Creced, florecillas, despacito y cod cariño...",
                                  "Poussez, petites fleurs, tout doucebedt..."))

    def one_sneeze(s):
        # She lets go of her nose, and sneezes: the planter takes one flower more.
        say(s, "Player", "Joy", T("You can let go of your nose now, Tilly.", "Можешь отпустить нос, Тилли.",
                                  "Du kannst die Nase jetzt loslassen, Tilly.", "Ya puedes soltarte la nariz, Tilly.",
                                  "Tu peux lâcher ton nez, Tilly."))
        say(s, "Tilly", "Surprise", T("Aaa... atchoo!", "А... апчхи!", "Ha... hatschi!", "¡Aaa... achís!", "Aaa... atchoum !"),
            seconds=1.8)
        s.burst("courtyard_planter", at=s.time - 0.6)
        s.sound("object_magic", 1.4, 0.6, at=s.time - 0.5)
        s.glow("courtyard_planter", "#ffb0d8", 2.0)
        s.wait(0.6)
        say(s, "Tilly", "Joy", T("Oops. Just one sneeze one. It can stay, it's pink.",
                                 "Ой. Всего один чихательный. Пусть растёт, он розовый.",
                                 "Hoppla. Nur eine Niesblume. Die darf bleiben, sie ist rosa.",
                                 "Uy. Solo una de estornudo. Se puede quedar, es rosa.",
                                 "Oups. Juste une fleur à éternuer. Elle peut rester, elle est rose."))

    chapter.task(day, "PondBench", 203, court, "05_pond/pond_bench_v1_icon", [
        (T("Mend the bench by the pond", "Починить скамейку у пруда", "Die Bank am Teich reparieren",
           "Arreglar el banco del estanque", "Réparer le banc de l'étang"), 1,
         pond_bench),
        (T("Fill the courtyard planter", "Наполнить кадку во дворе", "Den Pflanzkübel im Hof füllen",
           "Llenar la jardinera del patio", "Remplir la jardinière de la cour"), 1,
         lambda s: renovation(s, story, "courtyard_planter", ["Tilly"], [
             ("Tilly", "Talk", T("Can I try? I won't sneeze this time. I'll hold my nose.",
                                 "Можно я? В этот раз не чихну. Я зажму нос.",
                                 "Darf ich? Diesmal niese ich nicht. Ich halte mir die Nase zu.",
                                 "¿Puedo probar? Esta vez no estornudaré. Me taparé la nariz.",
                                 "Je peux essayer ? Je n'éternuerai pas cette fois. Je vais me boucher le nez.")),
             ("Player", "Joy", T("Say it with me, then. Slowly.", "Тогда повторяй за мной. Медленно.",
                                 "Dann sag es mit mir. Ganz langsam.", "Entonces dilo conmigo. Despacio.",
                                 "Alors dis-le avec moi. Lentement.")),
         ], "CastStar", ("Tilly", "Surprise", T("Flowers! Real ones! Not sneeze ones!", "Цветы! Настоящие! Не чихательные!",
                                                "Blumen! Echte! Keine Niesblumen!", "¡Flores! ¡De verdad! ¡No de estornudo!",
                                                "Des fleurs ! Des vraies ! Pas des fleurs à éternuer !")),
                              then=nose_held, after=one_sneeze,
                              # Tilly, who comes ahead for this, waited on the cell just before the fountain, in
                              # its basin to the eye, while the fountain was woken and the bench mended: she waits
                              # up the path on the planter's left instead, and the hero stands by the planter.
                              places=[(court, (-8, -8)), (court, (-7, -6))])),
    ])

    # Glimmer's own place in the greenhouse, where she lives.
    GLIMMER_AT_HOME = (-4, -2)

    def second_letter(s):
        s.letter("letter_varnish_visit", T(
            "Dear occupants. I hear there are lights at Lumenfold. How charming. Do remember that a few lanterns do not "
            "make a home. I shall call on the solstice with my demolition men and a very large pen.",
            "Уважаемые жильцы. Говорят, в Люменфолде зажглись огни. Как мило. Помните, однако: пара фонарей — ещё не дом. "
            "В солнцестояние я загляну с рабочими для сноса и очень большой ручкой.",
            "Werte Bewohner. Man hört, in Lumenfold brennen Lichter. Wie reizend. Bedenken Sie: Ein paar Laternen machen "
            "noch kein Zuhause. Zur Sonnenwende beehre ich Sie mit meinen Abrissleuten und einem sehr großen Füller.",
            "Estimados ocupantes. Me dicen que hay luces en Lumenfold. Qué encantador. Recuerden que unos faroles no hacen "
            "un hogar. Pasaré en el solsticio con mis obreros de derribo y una pluma muy grande.",
            "Chers occupants. On me dit qu'il y a des lumières à Lumenfold. Charmant. Rappelez-vous que quelques lanternes "
            "ne font pas un foyer. Je me permettrai de passer au solstice avec mes démolisseurs et une très grande plume."),
            T("Another green seal", "Снова зелёная печать", "Wieder ein grünes Siegel", "Otro sello verde",
              "Encore un sceau vert"), T("S. Varnish", "С. Варниш", "S. Varnish", "S. Varnish", "S. Varnish"))
        say(s, "Wren", "Angry", T("A home? We'll show him a home.", "Не дом? Мы ему покажем дом.",
                                  "Kein Zuhause? Dem zeigen wir ein Zuhause.", "¿Un hogar? Ya le enseñaremos un hogar.",
                                  "Pas un foyer ? On va lui en montrer un."), seconds=2.8)
        say(s, "Bertram", "Talk", T("Shall I file the letter, madam?", "Подшить письмо к делам, сударыня?",
                                    "Soll ich den Brief ablegen, gnädige Frau?", "¿Archivo la carta, señora?",
                                    "Dois-je classer la lettre, madame ?"))
        say(s, "Player", "Joy", T("Yes, please. Under the wobbly leg of the kitchen table.",
                                  "Да, пожалуйста. Под шаткую ножку кухонного стола.",
                                  "Ja, bitte. Unter das wackelige Bein des Küchentischs.",
                                  "Sí, por favor. Debajo de la pata coja de la mesa de la cocina.",
                                  "Oui, s'il vous plaît. Sous le pied bancal de la table de la cuisine."))
        # Glimmer waits in her greenhouse, and as its fog parts her light swells, as it does with every room.
        s.arrive("Glimmer", longest=plot1.COMING_UP)
        # Wren is the first to see a light where nobody has gone in for years: the view goes with her to it.
        opens(story, glass, (-3, -3), ("Wren", "Surprise", T(
            "Look! There's a light in the greenhouse. Nobody's been in there for years!",
            "Смотрите! В оранжерее свет. Туда же годами никто не заходил!",
            "Schaut! Im Gewächshaus ist Licht. Da war seit Jahren keiner drin!",
            "¡Mirad! Hay luz en el invernadero. ¡Hace años que nadie entra ahí!",
            "Regardez ! Il y a de la lumière dans la serre. Personne n'y est entré depuis des années !")), then=("Glimmer", "Joy", T(
            "Fzzt! Another room awake... and I'm brighter again!", "Пшшш! Ещё одна комната проснулась... и я снова ярче!",
            "Fzzt! Noch ein Zimmer wach... und ich leuchte wieder heller!",
            "¡Fzzt! Otro rincón despierto... ¡y yo vuelvo a brillar más!",
            "Fzzt ! Encore un coin qui se réveille... et je brille encore plus fort !")), then_at=GLIMMER_AT_HOME)(s)

    def broken_statue(s):
        # Bertram is still at the pieces when the two come over, counting as he dusts: the hero stands furthest left,
        # Orrin between her and the statue, Bertram before the gazebo and Wren on the path in front, so that each
        # bubble rises into the open. The view looks a little higher, at the statue's raised lantern. Glimmer goes
        # home to her greenhouse meanwhile, where its fog will part.
        s.send("Glimmer", glass, GLIMMER_AT_HOME, at=0.2)
        coming_over(s, "courtyard_statue", [("Bertram", (court, (-1, -8))), ("Orrin", (court, (-2, -6))),
                                            ("Wren", (court, (-3, -8))), ("Player", (court, (-3, -6)))], lift=1.8)
        s.sound("object_broom_sweep", 2.4, 0.6, at=0.3)
        s.wait(0.8)
        say(s, "Bertram", "Talk", T("Forty. Forty-one. Forty-two. All dusted, madam. Not one of them is any better for it.",
                                    "Сорок. Сорок один. Сорок два. Все протёрты, сударыня. Ни одному из них лучше не стало.",
                                    "Vierzig. Einundvierzig. Zweiundvierzig. Alle abgestaubt, gnädige Frau. Keinem geht es davon besser.",
                                    "Cuarenta. Cuarenta y uno. Cuarenta y dos. Todos sin polvo, señora. Ninguno ha mejorado.",
                                    "Quarante. Quarante et un. Quarante-deux. Tous époussetés, madame. Aucun ne s'en porte mieux."))
        joined(s, "courtyard_statue", "Player", "Orrin", "Bertram", "Wren")
        s.dialog([
            ("Orrin", "Talk", T("The lady of the lantern, who built this house. Her lantern fell in a storm.",
                                "Дама с фонарём, что построила этот дом. Её фонарь упал в бурю.",
                                "Die Laternendame. Sie hat dieses Haus gebaut, und in einem Sturm ist ihre Laterne heruntergefallen.",
                                "La dama del farol, que construyó esta casa. Su farol cayó en una tormenta.",
                                "La dame à la lanterne, qui a bâti cette maison. Sa lanterne est tombée pendant un orage.")),
            ("Player", "Joy", T("Then let's give it back to her.", "Тогда вернём ей фонарь.", "Dann geben wir sie ihr zurück.",
                                "Pues devolvámoselo.", "Alors rendons-la-lui.")),
        ])
        # Forty-two pieces take a long spell: she holds it up with her staff in a swirl of light.
        s.marker("Player", "PlayAnimation", "StartCastLong")
        s.marker("Player", "PlayAnimation", "EndCastLong", at=s.time + plot1.LONG_CAST_SECONDS)
        mended(s, "courtyard_statue", "RainbowCast")
        s.wait(0.4)
        say(s, "Bertram", "Joy", T("She looks pleased with us.", "Кажется, она нами довольна.",
                                   "Sie sieht zufrieden mit uns aus.", "Parece contenta con nosotros.",
                                   "Elle a l'air contente de nous."), seconds=2.6)
        second_letter(s)
        plot1.closing(s)

    chapter.task(day, "Statue", 204, court, "05_pond/courtyard_statue_v1_icon", [
        (T("Mend the broken statue", "Починить разбитую статую", "Die zerbrochene Statue reparieren",
           "Reparar la estatua rota", "Réparer la statue brisée"), 2,
         broken_statue),
    ])
    chapter.link(day, ("Lanterns", "Fountain"), ("Lanterns", "PondBench"), ("Fountain", "Statue"),
                 ("PondBench", "Statue"))

    # Day 5: the greenhouse.
    # The hero is at the greenhouse first, looking in at the dusty glass, when Wren comes down on her broom beside her,
    # not quite where she meant to, and shows her round it as if it were already hers. The two stand side by side on
    # the right of the crate in the middle, which would stand between them on the cells nearest it.
    s, places, view = day_scene(chapter, story, "Day5Opening", glass, (-3, -3), "day5_title", T(
        "Day 5. Wren's greenhouse", "День 5. Оранжерея Рен", "Tag 5. Wrens Gewächshaus", "Día 5. El invernadero de Wren",
        "Jour 5. La\u00a0serre\u00a0de\u00a0Wren"), places=[(-3, -4), (-2, -4)])
    plot1.day_begins(s, story, glass, view, [("Wren", places[1])], waiting=[("Player", places[0])])
    s.sound("assistant_fly", 2.0, 0.9, at=s.time - 0.6)
    s.arrive("Player", "Wren", longest=plot1.COMING_UP)
    s.camera(view[0], view[1] - 3, 1.2, blend_in=0.2, blend_out=0.6, shake=0.25)
    s.face("Player", story.world(glass, places[1]))
    s.face("Wren", story.world(glass, (-3, -3)))
    s.wait(0.3)
    say(s, "Wren", "Joy", T("My greenhouse. Well. It will be.", "Моя оранжерея. Ну... скоро будет.",
                            "Mein Gewächshaus. Na ja. Bald.", "Mi invernadero. Bueno. Lo será.", "Ma serre. Enfin... bientôt."),
        pause=0.1)
    say(s, "Player", "Surprise", T("Yours? I thought nobody was ever let in.", "Твоя? Я думала, туда никого не пускают.",
                                   "Deins? Ich dachte, da darf niemand hinein.", "¿Tuyo? Creía que allí no dejaban entrar a nadie.",
                                   "La tienne ? Je croyais que personne n'avait le droit d'y entrer."), pause=0.5)
    say(s, "Wren", "Joy", T("Nobody is. So I have made fourteen plans for the day somebody is.",
                            "Никого. Поэтому у меня четырнадцать планов на тот день, когда пустят.",
                            "Niemand. Darum habe ich vierzehn Pläne für den Tag, an dem es doch jemand darf.",
                            "A nadie. Por eso tengo catorce planes para el día en que dejen entrar a alguien.",
                            "Personne. Alors j'ai fait quatorze plans pour le jour où quelqu'un pourra."), pause=0.0)
    s.wait(plot1.LAST_WORDS_CLEAR)
    opening = s.save()
    day5 = chapter.day(5, [("Coins", 350), ("Booster1", 2), ("Crystals", 1)], [[("Booster2", 2), ("InfinityLives", 1)]],
                       opening, "day5_title")

    def greenhouse_door(s):
        # Wren gets to the door before the hero, as she has every spring, and knocks on it, as she always has. The
        # door is opened without waiting for an answer, and only then is she told what she is now. She stands before
        # the door, and the hero a step aside of the pot, on its left, so that neither stops before the other on her
        # way.
        coming_over(s, "greenhouse_door", [("Wren", (glass, (0, -3))), ("Player", (glass, (-1, -1)))])
        s.wait(0.8)
        say(s, "Wren", "Surprise", T("Wait, wait! Let me knock first. I always knock.",
                                     "Стой, стой! Дай я сначала постучу. Я всегда стучу.",
                                     "Warte, warte! Lass mich zuerst klopfen. Ich klopfe immer.",
                                     "¡Espera, espera! Déjame llamar primero. Siempre llamo.",
                                     "Attends, attends ! Laisse-moi frapper d'abord. Je frappe toujours."), seconds=2.6)
        joined(s, "greenhouse_door", "Wren")
        for knock in range(3):
            s.sound("object_hammer_knock", 0.8, 0.7, at=s.time + 0.5 * knock)
        s.wait(1.6)
        say(s, "Wren", "Sad", T("Nobody ever answers.", "Никто никогда не открывает.", "Es macht nie jemand auf.",
                                "Nunca contesta nadie.", "Personne ne répond jamais."), seconds=2.2)
        joined(s, "greenhouse_door", "Player")
        say(s, "Player", "Joy", T("Then let's not wait for an answer.", "Тогда не будем ждать ответа.",
                                  "Dann warten wir eben nicht auf eine Antwort.", "Pues no esperemos respuesta.",
                                  "Alors n'attendons pas de réponse."), seconds=2.4)
        mended(s, "greenhouse_door", "CastEasy")
        s.sound("door_open", 1.2, 0.7, at=s.time - 1.4)
        s.face("Wren", story.world(glass, (-1, -1)))
        s.wait(1.8)
        s.dialog([
            ("Wren", "Talk", T("Nobody let me in here. \"Too delicate,\" they said. Me or the plants, I never knew.",
                               "Меня сюда не пускали. «Слишком хрупко», говорили. Кто хрупкий, я или растения, — так и не поняла.",
                               "Mich hat hier nie jemand reingelassen. „Zu empfindlich“, hieß es. Ob sie mich meinten oder die Pflanzen, weiß ich bis heute nicht.",
                               "Nadie me dejaba entrar. «Demasiado frágil», decían. Nunca supe si lo decían por mí o por las plantas.",
                               "Personne ne me laissait entrer. « Trop fragile », disaient-ils. Je n'ai jamais su si c'était moi ou les plantes.")),
            ("Player", "Joy", T("Well, you're the head gardener now. After you.", "Теперь ты главная садовница. Прошу.",
                                "Jetzt bist du die Obergärtnerin. Nach dir.", "Pues ahora eres la jardinera jefa. Tú primero.",
                                "Eh bien, tu es la jardinière en chef maintenant. Après toi.")),
            ("Wren", "Surprise", T("Head gardener?!", "Главная садовница?!", "Obergärtnerin?!", "¿¡Jardinera jefa!?",
                                   "Jardinière en chef ?!")),
        ])
        # She takes her new title seriously at once: a spin, a puff of light, and the apron of a head gardener.
        s.burst("Wren")
        s.sound("object_magic", 1.4, 0.7)
        s.wait(0.5)
        s.costume("Wren", "Apron")
        s.wait(0.9)
        say(s, "Wren", "Joy", T("A head gardener needs a proper apron. With pockets for seeds.",
                                "Главной садовнице нужен настоящий фартук. С карманами для семян.",
                                "Eine Obergärtnerin braucht eine richtige Schürze. Mit Taschen für Samen.",
                                "Una jardinera jefa necesita un delantal de verdad. Con bolsillos para semillas.",
                                "Une jardinière en chef a besoin d'un vrai tablier. Avec des poches pour les graines."),
            seconds=3.2)
        say(s, "Wren", "Joy", T("Nobody's ever called me head anything. Bertram only ever says \"Mind your head, miss.\"",
                                "Меня ещё никто не называл главной. Бертрам только и говорит: «Берегите голову, барышня».",
                                "Mich hat noch nie jemand Ober-irgendwas genannt. Bertram sagt immer nur: „Kopf einziehen, Fräulein.“",
                                "Nadie me había llamado jefa de nada. Bertram solo me dice: «Cuidado con la cabeza, señorita».",
                                "On ne m'a jamais mise à la tête de rien. Bertram, lui, dit : « Attention à la tête, mademoiselle. »"))
        plot1.closing(s)

    chapter.task(day5, "Door", 205, glass, "06_laboratory/greenhouse_door_v1_icon", [
        (T("Open the greenhouse door", "Открыть дверь оранжереи", "Die Tür des Gewächshauses öffnen",
           "Abrir la puerta del invernadero", "Ouvrir la porte de la serre"), 1,
         greenhouse_door),
    ])

    def warm_glass(s):
        # Out of the draught, Glimmer's flame stands up tall for a while, and settles back as the two talk.
        s.costume("Glimmer", "Kindled")
        s.wait(0.8)
        s.face("Tilly", story.world(glass, (-1, -1)))
        say(s, "Tilly", "Joy", T("Listen! The owl with a cold has gone.", "Слушайте! Простуженная сова улетела.",
                                 "Hört mal! Die erkältete Eule ist weg.", "¡Escuchad! La lechuza resfriada se ha ido.",
                                 "Écoutez ! La chouette enrhumée est partie."))
        s.face("Wren", story.world(glass, (-3, -1)))
        say(s, "Wren", "Joy", T("Good. She was frightening the seedlings.", "Вот и хорошо. Она пугала рассаду.",
                                "Gut so. Sie hat die Setzlinge erschreckt.", "Mejor. Asustaba a los plantones.",
                                "Tant mieux. Elle faisait peur aux semis."))
        s.costume("Glimmer", "Everyday")

    def broken_glass(s):
        # The scene opens on the wind in the broken panes and Tilly, who has been listening to it; Glimmer, whose home
        # the greenhouse is, drifts over to the glass where the draught comes in, shivering. Wren comes from the door
        # and the hero from beside the pot: each stays a step from where the door left her, so that neither crosses
        # the other's way. The cells along the glass on this side stand inside its frame, where a mullion crosses the face
        # of whoever stands there: Tilly stands a step out from the glass on Wren's left, and Glimmer flickers between
        # the two at the glass, a head higher than in front of them by the crate, where a 4:3 view left her small at
        # the screen's foot. The view looks a little higher, at the tall pane.
        coming_over(s, "greenhouse_pane_north", [("Tilly", (glass, (-3, -1))), ("Wren", (glass, (0, -2))),
                                                 ("Player", (glass, (-1, -1))), ("Glimmer", (glass, (-1, 0)))], lift=1.0)
        s.sound("assistant_breeze", 2.6, 0.6, at=0.1)
        s.wait(0.8)
        say(s, "Tilly", "Talk", T("The wind whistles through the holes. Like an owl with a cold.",
                                  "Ветер так и свистит в дырах. Как простуженная сова.",
                                  "Der Wind pfeift durch die Löcher. Wie eine erkältete Eule.",
                                  "El viento silba por los agujeros. Como una lechuza resfriada.",
                                  "Le vent siffle par les trous. Comme une chouette enrhumée."))
        joined(s, "greenhouse_pane_north", "Glimmer")
        s.sound("assistant_breeze", 2.0, 0.5)
        say(s, "Glimmer", "Sad", T("Brrr. Every draught blows me a little thinner.",
                                   "Брррр. Каждый сквозняк меня чуточку задувает.",
                                   "Brrr. Jeder Luftzug pustet mich ein bisschen mehr aus.",
                                   "Brrr. Cada corriente me apaga un poquito.",
                                   "Brrr. Chaque courant d'air me souffle un peu plus."), seconds=2.8)
        joined(s, "greenhouse_pane_north", "Player", "Wren", "Tilly")
        s.dialog([
            ("Wren", "Joy", T("Plants hate draughts. So do I.", "Растения не любят сквозняков. И я тоже.",
                              "Pflanzen hassen Zugluft. Ich auch.", "Las plantas odian las corrientes. Yo también.",
                              "Les plantes détestent les courants d'air. Moi aussi.")),
            ("Player", "Joy", T("And Glimmer most of all. Hold on, little light.", "А Искорка — больше всех. Держись, огонёк.",
                                "Und Glimmer am allermeisten. Halt durch, kleines Licht.",
                                "Y Destello, más que nadie. Aguanta, lucecita.",
                                "Et Lueur plus que tout le monde. Tiens bon, petite lumière.")),
        ])
        mended(s, "greenhouse_pane_north", "CastStar")
        s.wait(0.4)
        say(s, "Glimmer", "Joy", T("Fzzt! No more wind! Now watch me stand up tall!",
                                   "Пшшш! Ветра нет! Смотрите, как я сейчас вытянусь!",
                                   "Fzzt! Kein Wind mehr! Jetzt passt auf, wie groß ich werde!",
                                   "¡Fzzt! ¡Se acabó el viento! ¡Mirad qué alta me pongo!",
                                   "Fzzt ! Plus de vent ! Regardez-moi me redresser !"), seconds=3.0)
        warm_glass(s)
        plot1.closing(s)

    chapter.task(day5, "Glass", 206, glass, "06_laboratory/greenhouse_pane_north_v1_icon", [
        (T("Mend the broken glass", "Починить разбитое стекло", "Das zerbrochene Glas reparieren",
           "Reparar los cristales rotos", "Réparer les vitres cassées"), 1,
         broken_glass),
    ])

    def tea_offered(s):
        # Bertram is at the table before her with his tray, and offers it as she comes. She is there already, at the
        # table's side: the door from the pond opens right before the table, and one who came in by it would walk on
        # past the table's legs.
        s.callers.add("Player")
        calls_out(s, "Bertram", "Talk", T("Madam! Tea, and a biscuit.", "Сударыня! Чай и печенье.",
                                          "Gnädige Frau! Tee und ein Keks.", "¡Señora! Té y una galleta.",
                                          "Madame ! Du thé et un biscuit."))

    def tea_stirred(s):
        # He stirs the tea once his call has been read (she is there already, so nobody's walk holds it up), and warns
        # her off the biscuit.
        s.wait(max(0.0, round(plot1.CALLED_OUT_UNTIL + 0.2 - s.time, 2)))
        s.marker("Bertram", "SetTrigger", "Stir")
        say(s, "Bertram", "Talk", T("The biscuit is from before the dark, madam. I would not bite it.",
                                    "Печенье ещё из тех времён, когда было светло, сударыня. Я бы не стал его кусать.",
                                    "Der Keks ist noch aus der Zeit vor der Dunkelheit, gnädige Frau. Ich würde nicht hineinbeißen.",
                                    "La galleta es de antes de la oscuridad, señora. Yo no la mordería.",
                                    "Le biscuit date d'avant l'obscurité, madame. Je ne le croquerais pas."))

    def biscuit_knocks(s):
        # On the clean table the hero tries the biscuit against the boards; it answers like a door, and Bertram will
        # not have that from a biscuit any more than from a crate.
        s.sound("object_hammer_knock", 1.2, 0.6, at=s.time - 1.4)
        s.sound("object_hammer_knock", 1.2, 0.5, at=s.time - 0.8)
        say(s, "Player", "Surprise", T("Bertram... your biscuit knocks.", "Бертрам... ваше печенье стучит.",
                                       "Bertram... Ihr Keks klopft.", "Bertram... su galleta hace toc, toc.",
                                       "Bertram... votre biscuit fait toc-toc."))
        say(s, "Bertram", "Angry", T("Biscuits do not knock, madam. It is not done.",
                                     "Печенье не стучит, сударыня. Так не принято.",
                                     "Kekse klopfen nicht, gnädige Frau. Das gehört sich nicht.",
                                     "Las galletas no hacen toc, toc, señora. No está bien visto.",
                                     "Les biscuits ne font pas toc-toc, madame. Cela ne se fait pas."))
        s.sound("object_hammer_knock", 1.2, 0.5)
        s.wait(0.8)
        say(s, "Bertram", "Sad", T("We shall save it for the guests, then.", "Тогда прибережём его для гостей.",
                                   "Dann heben wir ihn für die Gäste auf.", "Entonces la guardaremos para los invitados.",
                                   "Alors nous le garderons pour les invités."))

    def breeze_plan(s):
        # Plan two follows plan one at once: Wren calls up a breeze to blow the dust off the mended bench, and the
        # dust goes where dust blown by Wren goes.
        say(s, "Wren", "Joy", T("Plan two: blow the dust off!", "План второй: сдуть пыль!", "Plan zwei: den Staub wegpusten!",
                                "¡Plan dos: soplar el polvo!", "Plan numéro deux : souffler la poussière !"))
        s.marker("Wren", "PlayAnimation", "StartWind")
        s.marker("Wren", "PlayAnimation", "EndWind", at=s.time + 2.2)
        s.wait(2.6)
        s.face("Player", story.world(glass, (-5, -3)))
        say(s, "Player", "Surprise", T("And plan three: get it out of my hair?", "А план третий — вытрясти её у меня из волос?",
                                       "Und Plan drei: ihn aus meinen Haaren holen?", "¿Y el plan tres: sacármelo del pelo?",
                                       "Et le plan trois : me l'enlever des cheveux ?"))
        s.face("Wren", story.world(glass, (-6, -1)))
        say(s, "Wren", "Joy", T("That's plan fifteen. I'll write it down.", "Это план пятнадцатый. Сейчас запишу.",
                                "Das ist Plan fünfzehn. Ich schreibe ihn gleich auf.", "Ese es el plan quince. Ahora lo apunto.",
                                "Ça, c'est le plan quinze. Je le note tout de suite."))

    def buttons_in_rows(s):
        # Tilly has tidied the thief's nest as she would like her own things tidied.
        s.face("Tilly", story.world(glass, (-6, -4)))
        say(s, "Player", "Surprise", T("By size? He'll be furious.", "По размеру? Она будет в ярости.",
                                       "Nach Größe? Der wird toben.", "¿Por tamaños? Se pondrá furioso.",
                                       "Par taille ? Il va être furieux."))
        say(s, "Tilly", "Joy", T("He'll be tidy. Like Bertram, but with feathers.", "Она станет аккуратной. Как Бертрам, только в перьях.",
                                 "Dann ist er eben ordentlich. Wie Bertram, nur mit Federn.", "Será ordenado. Como Bertram, pero con plumas.",
                                 "Il sera bien rangé. Comme Bertram, mais avec des plumes."))

    def long_bench(s):
        # Wren is at the bench already, laying her plans out on it, and the old boards creak under the paper: she has
        # her say before the hero has come over. After the dust of plan two she is off on her broom to write plan
        # fifteen down, and lands as she lands.
        coming_over(s, "greenhouse_bench", [("Wren", (glass, (-5, -3))), ("Player", (glass, (-6, -1)))])
        s.sound("object_wooden_crack", 1.2, 0.6, at=0.4)
        s.wait(0.8)
        say(s, "Wren", "Surprise", T("Careful, bench! It's only paper. Rather a lot of paper.",
                                     "Осторожно, скамья! Это всего лишь бумага. Правда, очень много бумаги.",
                                     "Vorsicht, Bank! Das ist nur Papier. Ziemlich viel Papier.",
                                     "¡Cuidado, banco! Solo es papel. Muchísimo papel, eso sí.",
                                     "Attention, l'établi ! Ce n'est que du papier. Beaucoup de papier, c'est vrai."), seconds=2.8)
        say(s, "Wren", "Talk", T("Seedlings go here, by the light. I've drawn a plan. Fourteen plans, actually.",
                                 "Сюда, к свету, — рассаду. Я нарисовала план. Вообще-то четырнадцать планов.",
                                 "Hierher, ans Licht, kommen die Setzlinge. Ich habe einen Plan gezeichnet. Eigentlich vierzehn.",
                                 "Los plantones van aquí, junto a la luz. He trazado un plan. Catorce planes, en realidad.",
                                 "Les semis vont ici, près de la lumière. J'ai dessiné un plan. Quatorze plans, en fait."))
        joined(s, "greenhouse_bench", "Player", "Wren")
        s.dialog([
            ("Player", "Talk", T("Which one shall I use?", "Какой же мне взять?", "Welchen soll ich nehmen?",
                                 "¿Cuál uso?", "Lequel je prends ?")),
            ("Wren", "Joy", T("All of them. In order. Plan one: mend the bench.",
                              "Все. По порядку. План первый: починить скамью.",
                              "Alle. Der Reihe nach. Plan eins: die Bank reparieren.",
                              "Todos. Por orden. Plan uno: arreglar el banco.",
                              "Tous. Dans l'ordre. Plan numéro un : réparer l'établi.")),
        ])
        mended(s, "greenhouse_bench", "CastFire")
        s.wait(0.4)
        say(s, "Wren", "Joy", T("Plan one: done!", "План первый: готово!", "Plan eins: erledigt!", "¡Plan uno: hecho!",
                                "Plan numéro un : fait !"), seconds=2.2)
        breeze_plan(s)
        s.sound("assistant_fly", 1.6, 0.7)
        s.send("Wren", glass, (-4, -5))
        s.sound("object_wooden_crack", 1.2, 0.7, at=s.time + 2.0)
        s.wait(2.4)
        s.face("Player", story.world(glass, (-4, -5)))
        say(s, "Player", "Joy", T("A perfect landing, Wren. Nobody look at the table.",
                                  "Идеальная посадка, Рен. Только на стол не смотрите.",
                                  "Eine perfekte Landung, Wren. Bitte nicht auf den Tisch schauen.",
                                  "Un aterrizaje perfecto, Wren. Que nadie mire la mesa.",
                                  "Un atterrissage parfait, Wren. Que personne ne regarde la table."))
        plot1.closing(s)

    def old_crates(s):
        # The stage opens on the crate beside the hero knocking from inside, a day after the biscuit did; Tilly runs
        # over and opens it, and keeps one thing from the owl's nest for herself.
        coming_over(s, "greenhouse_crates", [("Player", (glass, (-6, -4))), ("Tilly", (glass, (-6, -1)))])
        s.sound("object_hammer_knock", 0.8, 0.5, at=0.3)
        s.sound("object_hammer_knock", 0.8, 0.5, at=0.8)
        s.wait(1.0)
        say(s, "Player", "Surprise", T("Tilly, come and listen! First a biscuit, and now a crate that knocks.",
                                       "Тилли, иди послушай! Сначала печенье, теперь ещё и ящик стучит.",
                                       "Tilly, komm und hör mal! Erst ein Keks, und jetzt klopft auch noch eine Kiste.",
                                       "¡Tilly, ven a escuchar! Primero una galleta, y ahora una caja que hace toc, toc.",
                                       "Tilly, viens écouter ! D'abord un biscuit, et maintenant une caisse qui fait toc-toc."))
        joined(s, "greenhouse_crates", "Player", "Tilly")
        s.sound("object_wooden_crack", 1.0, 0.6)
        s.wait(0.6)
        say(s, "Tilly", "Surprise", T("There's a nest in this one! No birds in it. Just buttons, lots of them, and a thimble.",
                                      "А в этом гнездо! Птенцов нет. Одни пуговицы, целая куча, и напёрсток.",
                                      "In der hier ist ein Nest! Keine Vögel drin. Nur Knöpfe, ganz viele, und ein Fingerhut.",
                                      "¡Aquí hay un nido! Sin pájaros. Solo botones, montones, y un dedal.",
                                      "Il y a un nid dans celle-ci ! Pas d'oiseaux. Rien que des boutons, des tas, et un dé à coudre."))
        s.dialog([
            ("Player", "Joy", T("An owl named Button, collecting buttons. Of course.", "Сова по имени Пуговка собирает пуговицы. Ну конечно.",
                                "Eine Eule namens Knopf sammelt Knöpfe. Natürlich.", "Una lechuza llamada Botón que colecciona botones. Cómo no.",
                                "Une chouette nommée Bouton qui collectionne les boutons. Évidemment.")),
            ("Tilly", "Surprise", T("Do you think he'll want them back?", "Думаешь, она захочет их обратно?",
                                    "Meinst du, er will sie zurück?", "¿Crees que los querrá de vuelta?",
                                    "Tu crois qu'il voudra les récupérer ?")),
            ("Player", "Joy", T("Every single one. He counts them at night.", "Все до единой. Она пересчитывает их по ночам.",
                                "Jeden einzelnen. Er zählt sie nachts.", "Hasta el último. Los cuenta por las noches.",
                                "Jusqu'au dernier. Il les compte la nuit.")),
        ])
        mended(s, "greenhouse_crates", "CastEasy")
        s.wait(0.4)
        say(s, "Tilly", "Joy", T("I've put them all back. In rows, by size!", "Я всё сложила обратно. Рядами, по размеру!",
                                 "Ich habe alle zurückgelegt. In Reihen, nach Größe!",
                                 "Los he vuelto a poner todos. ¡En filas, por tamaños!",
                                 "Je les ai tous remis. En rangées, par taille !"), seconds=2.8)
        buttons_in_rows(s)
        say(s, "Tilly", "Joy", T("But I'm keeping the thimble. For my lantern. It's a hat.",
                                 "А напёрсток я оставлю себе. Для фонаря. Это будет шляпка.",
                                 "Aber den Fingerhut behalte ich. Für meine Laterne. Als Hut.",
                                 "Pero el dedal me lo quedo. Para mi farol. Es un sombrero.",
                                 "Mais le dé à coudre, je le garde. Pour ma lanterne. Ça lui fera un chapeau."))
        plot1.closing(s)

    chapter.task(day5, "Tables", 207, glass, "06_laboratory/greenhouse_table_v1_icon", [
        (T("Clean the potting table", "Очистить стол для рассады", "Den Pflanztisch säubern",
           "Limpiar la mesa de trasplantes", "Nettoyer la table de rempotage"), 1,
         lambda s: (tea_offered(s), renovation(s, story, "greenhouse_table", ["Bertram"], [
             ("Player", "Surprise", T("Then why bring it?", "Зачем же вы его принесли?", "Warum bringen Sie ihn dann?",
                                      "¿Y entonces para qué la trae?", "Alors pourquoi l'apporter ?")),
             ("Bertram", "Sad", T("A tray looks bare without a biscuit, madam. This one has been on it for eleven years.",
                                  "Без печенья поднос выглядит сиротливо, сударыня. Это печенье лежит на нём уже одиннадцать лет.",
                                  "Ein Tablett ohne Keks sieht so kahl aus, gnädige Frau. Dieser liegt schon seit elf Jahren darauf.",
                                  "Una bandeja sin galleta parece desnuda, señora. Esta lleva once años en ella.",
                                  "Un plateau sans biscuit a l'air tout nu, madame. Celui-ci y est depuis onze ans.")),
         ], "CastEasy", None, before=tea_stirred, after=biscuit_knocks))),
        (T("Mend the long bench", "Починить длинную скамью", "Die lange Bank reparieren", "Arreglar el banco largo",
           "Réparer le long établi"), 1,
         long_bench),
        (T("Sort the old crates", "Разобрать старые ящики", "Die alten Kisten sortieren", "Ordenar las cajas viejas",
           "Trier les vieilles caisses"), 1,
         old_crates),
    ])

    # The three by the moonflower stand along the picture's sides, where the dialog's portraits stand over them: the
    # view takes them in from a little further off for the talk, and comes back close as Orrin brings out his flask.
    MOONFLOWER_PLACES = [(-1, -3), (-2, -1), (-4, -1)]
    MOONFLOWER_VIEW = (0.0, -0.8)
    moonflower_view = []

    def moonflower_framed(s):
        # The stage opens on the talk's own framing, a little further off, and the three come up into it: the view keeps
        # still through the talk and glides in only once, as Orrin brings out his flask. (A glide out for the talk would
        # show the whole greenhouse and its sky for a moment as the window went, before the glide back.)
        close = plot1.clear_of_the_window(s, story, glass, [(-1, -2)] + MOONFLOWER_PLACES, MOONFLOWER_VIEW)
        plot1.clear_of_the_portraits(s, story, WISH_LINES)
        views = s.tracks[("Camera", "Camera")]["clips"]
        talk = views.pop()
        views[-1].update(position=talk["position"], zoom=talk["zoom"])
        moonflower_view.append(close)

    def gardeners_orders(s):
        # Orrin is quicker: out comes his old flask. The head gardener gives her first order, and it is a no.
        s.camera(*moonflower_view.pop(), blend_in=0.8)
        s.marker("Orrin", "SetTrigger", "Brew")
        s.wait(1.2)
        s.face("Wren", story.world(glass, (-4, -1)))
        say(s, "Wren", "Angry", T("Not from that flask, Orrin! It smells of tea.", "Только не из этой фляжки, Оррин! Она пахнет чаем.",
                                  "Nicht aus dieser Flasche, Orrin! Die riecht nach Tee.", "¡Con esa cantimplora no, Orrin! Huele a té.",
                                  "Pas avec ta gourde, Orrin ! Elle sent le thé."))
        say(s, "Orrin", "Sad", T("It is a very good tea, Wren.", "Это очень хороший чай, Рен.", "Es ist ein sehr guter Tee, Wren.",
                                 "Es un té muy bueno, Wren.", "C'est un très bon thé, Wren."))
        s.face("Wren", story.world(glass, (-1, -3)))
        say(s, "Wren", "Joy", T("Moonflowers drink rainwater. Head gardener's orders.",
                                "Лунные цветы пьют дождевую воду. Приказ главной садовницы.",
                                "Mondblumen trinken Regenwasser. Befehl der Obergärtnerin.",
                                "Las flores de luna beben agua de lluvia. Órdenes de la jardinera jefa.",
                                "Les fleurs de lune boivent de l'eau de pluie. Ordre de la jardinière en chef."))

    def something_kind(s):
        # Wren said to say something kind to it: the hero does, and Orrin cannot help adding to it.
        s.face("Player", story.world(glass, (-1, -2)))
        say(s, "Player", "Joy", T("Hello, little moon. Everyone here is happy now. Even Bertram, a bit.",
                                  "Здравствуй, лунный цветочек. Здесь теперь все счастливы. Даже Бертрам, чуть-чуть.",
                                  "Hallo, kleiner Mond. Hier sind jetzt alle glücklich. Sogar Bertram, ein bisschen.",
                                  "Hola, lunita. Aquí ahora todos son felices. Hasta Bertram, un poquito.",
                                  "Bonjour, petite lune. Tout le monde est heureux ici, maintenant. Même Bertram, un peu."))
        say(s, "Orrin", "Joy", T("Especially Bertram. He just keeps it in the pond.",
                                 "Особенно Бертрам. Просто он прячет это в пруду.",
                                 "Vor allem Bertram. Er versteckt es nur im Teich.",
                                 "Sobre todo Bertram. Solo que lo esconde en el estanque.",
                                 "Surtout Bertram. Il le cache simplement dans l'étang."))

    def moonflower_blooms(s):
        # It blooms for Wren, who has waited since she was small, and she has a pond of her own now.
        s.face("Wren", story.world(glass, (-1, -3)))
        say(s, "Wren", "Sad", T("I'm not crying. It's the... greenhouse.", "Я не плачу. Это... оранжерея.",
                                "Ich weine nicht. Das ist das... Gewächshaus.", "No estoy llorando. Es el... invernadero.",
                                "Je ne pleure pas. C'est la... serre."))
        opens(story, hall, (-3, -3), ("Orrin", "Joy", T(
            "Greenhouses do that, Wren. And listen: the hall is waking.",
            "Оранжереи — они такие, Рен. Слышишь? Просыпается холл.",
            "Gewächshäuser machen so etwas, Wren. Horch: Die Halle erwacht.",
            "Los invernaderos son así, Wren. Escucha: el vestíbulo despierta.",
            "Les serres font ça, Wren. Écoute : le hall se réveille.")),
            # Wren, back in the greenhouse, knows who will be first into the hall with a duster.
            back=("Wren", "Joy", T("The hall is awake! Bertram will be dusting it by suppertime.",
                                   "Холл проснулся! К ужину Бертрам уже будет вытирать там пыль.",
                                   "Die Halle ist wach! Bis zum Abendessen staubt Bertram sie schon ab.",
                                   "¡El vestíbulo ha despertado! Para la cena, Bertram ya le estará quitando el polvo.",
                                   "Le hall est réveillé ! D'ici le dîner, Bertram y passera déjà le plumeau.")))(s)

    WISH_LINES = [
        ("Wren", "Sad", T("This is a moonflower. It only blooms when a house is happy. It hasn't bloomed since I was small.",
                          "Это лунный цветок. Он цветёт, только когда дом счастлив. Не цвёл с тех пор, как я была маленькой.",
                          "Das ist eine Mondblume. Sie blüht nur, wenn ein Haus glücklich ist. Seit ich klein war, hat sie nicht geblüht.",
                          "Es una flor de luna. Solo florece cuando una casa es feliz. No florece desde que yo era pequeña.",
                          "C'est une fleur de lune. Elle ne fleurit que quand une maison est heureuse. Elle n'a pas fleuri depuis mon enfance.")),
        ("Player", "Talk", T("What does she need?", "Что ему нужно?", "Was braucht sie?", "¿Qué necesita?",
                             "De quoi a-t-elle besoin ?")),
        ("Wren", "Talk", T("Water, warm glass, and someone who listens to her. I do the listening.",
                           "Вода, тёплое стекло и чтобы его кто-нибудь слушал. Слушаю его я.",
                           "Wasser, warmes Glas und jemanden, der ihr zuhört. Das Zuhören mache ich.",
                           "Agua, cristales calentitos y alguien que la escuche. Yo me encargo de escucharla.",
                           "De l'eau, des vitres chaudes et quelqu'un qui l'écoute. L'écouter, c'est mon travail.")),
        ("Orrin", "Joy", T("Then she has two of the three, Wren: the glass, and you. That leaves the water.",
                           "Значит, два из трёх у него уже есть, Рен: стекло и ты. Осталась вода.",
                           "Dann hat sie schon zwei von dreien, Wren: das Glas und dich. Fehlt nur das Wasser.",
                           "Entonces ya tiene dos de tres, Wren: el cristal y tú. Solo falta el agua.",
                           "Alors elle en a déjà deux sur trois, Wren : les vitres, et toi. Reste l'eau.")),
        ("Player", "Joy", T("Head gardener, where shall I pour?", "Главная садовница, куда лить?",
                            "Obergärtnerin, wohin soll ich gießen?", "Jardinera jefa, ¿dónde riego?",
                            "Jardinière en chef, où dois-je arroser ?")),
    ]

    chapter.task(day5, "Plant", 208, glass, "06_laboratory/greenhouse_plant_v1_icon", [
        (T("Hear Wren's wish", "Выслушать желание Рен", "Wrens Wunsch anhören", "Escuchar el deseo de Wren",
           "Écouter le vœu de Wren"), 1,
         lambda s: story_beat(s, story, glass, (-1, -2), ["Wren", "Orrin"], WISH_LINES,
                              before=moonflower_framed, after=gardeners_orders, in_sight=dict(back=False),
                              # The cell nearest the pot on its left is just behind the crate, the one before the
                              # pot on its right just behind the little table, and the one beyond the hero on the
                              # right stands in the glass wall: the hero stays on the pot's right, and Wren and Orrin
                              # stand on its left, along the back of the room, clear of the crate, Orrin a step beyond
                              # the cell before which Glimmer flickers.
                              places=MOONFLOWER_PLACES)),
        (T("Make the moonflower bloom", "Заставить лунный цветок расцвести", "Die Mondblume zum Blühen bringen",
           "Hacer florecer la flor de luna", "Faire fleurir la fleur de lune"), 2,
         lambda s: renovation(s, story, "greenhouse_plant", ["Wren", "Orrin"], [
             ("Wren", "Talk", T("Right at the roots. And say something kind to it. I always do.",
                                "Прямо под корень. И скажи ему что-нибудь доброе. Я всегда так делаю.",
                                "Direkt an die Wurzeln. Und sag ihr etwas Liebes. Das mache ich immer.",
                                "Justo en las raíces. Y dile algo bonito. Yo siempre lo hago.",
                                "Juste aux racines. Et dis-lui quelque chose de gentil. Je le fais toujours.")),
         ], "CastWater", ("Wren", "Surprise", T("It's glowing! Like a little moon!", "Он светится! Как маленькая луна!",
                                                "Sie leuchtet! Wie ein kleiner Mond!", "¡Brilla! ¡Como una lunita!",
                                                "Elle brille ! Comme une petite lune !")),
             then=something_kind, after=moonflower_blooms,
             # The three stay where they heard Wren's wish: the nearest cells would send the hero and Wren across each
             # other's way, and Orrin onto Wren's cell before she has left it.
             places=[(glass, (-1, -3)), (glass, (-2, -1)), (glass, (-4, -1))])),
    ])
    chapter.link(day5, ("Door", "Glass"), ("Door", "Tables"), ("Glass", "Plant"), ("Tables", "Plant"))

    # Day 6: the hall. The hero is in the dark hall already as the map shows, and nobody moves: a cup rattles on a tray
    # somewhere in the dark, and Bertram comes out of it with his tea, speaking as he comes. He stirs it as he answers
    # her. The day meets by the rug's near corner: Bertram's bubble, which grows up and to the right, stays clear of
    # Orrin, who waits by the hearth for his task.
    s, places, view = day_scene(chapter, story, "Day6Opening", hall, (-5, -3), "day6_title", T(
        "Day 6. The hall in the dark", "День 6. Тёмный холл", "Tag 6. Die dunkle Halle", "Día 6. El vestíbulo a\u00a0oscuras",
        "Jour 6. Le hall dans le\u00a0noir"))
    plot1.day_begins(s, story, hall, (story.world(hall, (-5, -3)), view[1] + 4), [], waiting=[("Player", places[0])])
    s.camera(*view, blend_in=2.6)
    s.sound("object_metal_scratch", 0.8, 0.45, at=s.time + 0.1)
    s.send("Bertram", hall, places[1], at=s.time + 0.5, near=story.DAY_WALK_UP)
    s.wait(1.0)
    s.bubble("Bertram", "Sad", T("Mind the rug, madam. And the dark.", "Осторожно, сударыня, ковёр. И темнота.",
                                 "Vorsicht, gnädige Frau, der Teppich. Und die Dunkelheit.",
                                 "Cuidado con la alfombra, señora. Y con la oscuridad.",
                                 "Attention au tapis, madame. Et à l'obscurité."), seconds=3.0)
    s.face("Player", story.world(hall, places[1]))
    s.wait(0.8)
    s.arrive("Bertram", longest=plot1.COMING_UP)
    s.face("Bertram", story.world(hall, (-5, -3)))
    s.wait(1.4)
    say(s, "Player", "Surprise", T("Bertram... are you carrying a tray of tea through a pitch-dark hall?",
                                   "Бертрам... вы несёте поднос с чаем через тёмный холл?",
                                   "Bertram... tragen Sie etwa ein Teetablett durch eine stockdunkle Halle?",
                                   "Bertram... ¿lleva una bandeja de té por un vestíbulo a oscuras?",
                                   "Bertram... vous portez un plateau de thé dans un hall tout noir ?"), pause=0.2)
    s.marker("Bertram", "SetTrigger", "Stir")
    s.sound("object_metal_scratch", 0.7, 0.35)
    s.wait(0.7)
    say(s, "Bertram", "Talk", T("One must be ready, madam. Guests may come at any moment. Any year now.",
                                "Надо быть готовым, сударыня. Гости могут прийти в любую минуту. Ну, в ближайшие лет десять.",
                                "Man muss bereit sein, gnädige Frau. Gäste können jeden Augenblick kommen. Spätestens in ein paar Jahren.",
                                "Hay que estar preparado, señora. Los invitados pueden llegar en cualquier momento. Un año de estos.",
                                "Il faut être prêt, madame. Des invités peuvent arriver d'un instant à l'autre. D'une année à l'autre."),
        pause=0.0)
    s.wait(plot1.LAST_WORDS_CLEAR)
    opening = s.save()
    day6 = chapter.day(6, [("Coins", 400), ("Booster3", 1), ("Crystals", 1)], [[("Mortar", 1), ("Booster1", 2)]],
                       opening, "day6_title")

    def good_evening_portraits(s):
        # In the new light Bertram turns to the family on the walls, and greets them as a steward should.
        s.face("Bertram", story.world(hall, (0, -6)))
        say(s, "Bertram", "Talk", T("Good evening, madam. Sir. Cousin Algernon. I trust you slept well.",
                                    "Добрый вечер, сударыня. Сударь. Кузен Алджернон. Надеюсь, хорошо спалось.",
                                    "Guten Abend, gnädige Frau. Mein Herr. Vetter Algernon. Ich hoffe, Sie haben gut geschlafen.",
                                    "Buenas noches, señora. Señor. Primo Algernon. Espero que hayan dormido bien.",
                                    "Bonsoir, madame. Monsieur. Cousin Algernon. J'espère que vous avez bien dormi."))
        say(s, "Tilly", "Surprise", T("Bertram, you say hello to paintings?", "Бертрам, вы здороваетесь с картинами?",
                                      "Bertram, Sie begrüßen Bilder?", "Bertram, ¿usted saluda a los cuadros?",
                                      "Bertram, vous dites bonjour aux tableaux ?"))
        s.face("Bertram", story.world(hall, (-2, -2)))
        say(s, "Bertram", "Sad", T("They have been very patient in the dark, miss.", "Они очень терпеливо ждали в темноте, барышня.",
                                   "Sie waren im Dunkeln sehr geduldig, Fräulein.", "Han sido muy pacientes en la oscuridad, señorita.",
                                   "Ils ont été très patients dans le noir, mademoiselle."))

    def tilly_helps(s):
        # Tilly will not stand by while candles are lit: out comes her wand, and she waves it at them with the hero.
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.wait(1.0)

    def no_blowing(s):
        # Candles, to Tilly, are for birthdays: she fills her cheeks to blow them out, and the hero sees it coming.
        s.face("Tilly", story.world(hall, story.AREAS[hall]["spots"]["hall_candles"]))
        say(s, "Tilly", "Surprise", T("Candles mean a wish. Can I blow them out? Only a little?",
                                      "Свечи — это желание. Можно я их задую? Чуть-чуть?",
                                      "Kerzen heißt, man darf sich was wünschen. Darf ich sie auspusten? Nur ein bisschen?",
                                      "Las velas son para pedir un deseo. ¿Puedo soplarlas? ¿Solo un poquito?",
                                      "Des bougies, ça veut dire un vœu. Je peux les souffler ? Juste un peu ?"))
        say(s, "Player", "Angry", T("Don't you dare.", "Даже не думай.", "Untersteh dich.", "Ni se te ocurra.",
                                    "N'y pense même pas."))
        s.face("Tilly", story.world(hall, (-6, -1)))
        say(s, "Tilly", "Joy", T("I was only breathing!", "Я просто дышала!", "Ich hab doch nur geatmet!",
                                 "¡Solo estaba respirando!", "Je respirais, c'est tout !"))

    def lantern_whispering(s):
        # The hall is dark as they come into it, and everybody talks in whispers, for Tilly's lantern does; the lamp
        # brings the light back, and the portraits with it.
        lamp = story.world(hall, story.AREAS[hall]["spots"]["hall_lamp"])
        places = [("Player", (hall, (-3, -2))), ("Bertram", (hall, (-2, -3))), ("Tilly", (hall, (-1, -3)))]
        gather_at(s, story, "hall_lamp", places)
        s.wait(0.4)
        say(s, "Tilly", "Surprise", T("It's so dark in here, even my lantern is whispering.",
                                      "Тут так темно, что даже мой фонарь шепчет.",
                                      "Hier ist es so dunkel, dass sogar meine Laterne flüstert.",
                                      "Aquí está tan oscuro que hasta mi farol habla en susurros.",
                                      "Il fait si noir ici que même ma lanterne chuchote."))
        say(s, "Bertram", "Talk", T("Then we shall all whisper, miss. It is only polite.",
                                    "Тогда и мы будем шептать, барышня. Так вежливее.",
                                    "Dann flüstern wir eben alle, Fräulein. Das gebietet die Höflichkeit.",
                                    "Entonces susurraremos todos, señorita. Es lo educado.",
                                    "Alors chuchotons tous, mademoiselle. C'est la moindre des politesses."))
        come_up(s, story, ["Player", "Bertram", "Tilly"], lamp)
        say(s, "Tilly", "Talk", T("Glimmer is hiding in my lantern. She's shy indoors.",
                                  "Искорка прячется в моём фонаре. В доме она стесняется.",
                                  "Glimmer versteckt sich in meiner Laterne. Drinnen ist sie schüchtern.",
                                  "Destello se esconde en mi farol. Dentro de casa le da vergüenza.",
                                  "Lueur se cache dans ma lanterne. À l'intérieur, elle est timide."))
        say(s, "Player", "Joy", T("Then we'll light her a room of her own.", "Тогда осветим для неё собственную комнату.",
                                  "Dann machen wir ihr ein eigenes Zimmer hell.", "Pues iluminaremos una habitación solo para ella.",
                                  "Alors éclairons une pièce rien que pour elle."), seconds=2.6)
        spell(s, story, "hall_lamp", "CastLight")
        # The hall was dark until the lamp came on, and comes back to its light as it glows.
        s.clip(hall, "MapBrightness", {"start": 0.0, "end": s.time + 0.6, "blendIn": 0.6, "blendOut": 1.6,
                                       "brightness": 0.6})
        s.bubble("Bertram", "Surprise", T("I can see the portraits again.", "Я снова вижу портреты.",
                                          "Ich kann die Porträts wieder sehen.", "Vuelvo a ver los retratos.",
                                          "Je revois les portraits."), seconds=2.6, at=s.time + 0.4)
        s.wait(3.2)
        good_evening_portraits(s)
        # Tilly takes the lesson in manners to heart.
        s.face("Tilly", story.world(hall, (0, -6)))
        say(s, "Tilly", "Joy", T("Good evening, Cousin Algernon! Sorry it was so dark.",
                                 "Добрый вечер, кузен Алджернон! Простите, что было так темно.",
                                 "Guten Abend, Vetter Algernon! Entschuldigung, dass es so dunkel war.",
                                 "¡Buenas noches, primo Algernon! Perdone que estuviera tan oscuro.",
                                 "Bonsoir, cousin Algernon ! Pardon, il faisait si noir."))
        plot1.closing(s)

    chapter.task(day6, "HallLight", 209, hall, "02_hall/hall_lamp_v1_icon", [
        (T("Light the hall lamp", "Зажечь лампу в холле", "Die Lampe in der Halle anzünden",
           "Encender la lámpara del vestíbulo", "Allumer la lampe du hall"), 1,
         lambda s: lantern_whispering(s)),
        (T("Light the candles", "Зажечь свечи", "Die Kerzen anzünden", "Encender las velas", "Allumer les bougies"), 1,
         lambda s: renovation(s, story, "hall_candles", ["Tilly"], [
             ("Tilly", "Talk", T("I can do candles! I've done a hundred candles! Watch!", "Свечи я умею! Я зажгла сто свечей! Смотри!",
                                 "Kerzen kann ich! Ich habe schon hundert Kerzen angezündet! Schau!",
                                 "¡Las velas se me dan bien! ¡He encendido cien velas! ¡Mira!",
                                 "Les bougies, je sais ! J'en ai allumé cent ! Regarde !")),
             ("Player", "Surprise", T("A hundred? Who counted?", "Сто? А кто считал?", "Hundert? Wer hat gezählt?",
                                      "¿Cien? ¿Y quién las contó?", "Cent ? Et qui a compté ?")),
             ("Tilly", "Joy", T("Bertram. He counts everything. Spoons, mostly.", "Бертрам. Он всё считает. Больше всего ложки.",
                                "Bertram. Der zählt alles. Meistens Löffel.", "Bertram. Lo cuenta todo. Sobre todo cucharillas.",
                                "Bertram. Il compte tout. Surtout les cuillères.")),
         ], "CastFire", ("Tilly", "Joy", T("One hundred and one!", "Сто одна!", "Hundertundeins!", "¡Y van ciento una!",
                                           "Et de cent une !")), then=tilly_helps, after=no_blowing,
                              # The nearest cells put Tilly against the west wall, half inside it: she stands a
                              # column further in, beside and a little behind the hero.
                              places=[(hall, (-7, -2)), (hall, (-5, -1))])),
    ])

    def cleanest_ashes(s):
        # Bertram is at the cold hearth before anybody, dusting what is in it; Orrin comes in shivering from the
        # greenhouse and has a word to say about that, and only then does anybody light it.
        hearth = story.world(hall, story.AREAS[hall]["spots"]["hall_fireplace"])
        # The nearest cell on the hearth's right lies in the wall, where Orrin stood half inside the panelling while he
        # waited for his task: he stands a step out on the floor instead.
        places = [("Player", (hall, (-1, -3))), ("Orrin", (hall, (-1, -5))), ("Bertram", (hall, (-1, -2)))]
        gather_at(s, story, "hall_fireplace", places)
        s.sound("object_broom_sweep", 2.0, 0.7, at=0.3)
        s.glow("hall_fireplace", "#b9ad98", 2.0)
        s.wait(0.4)
        say(s, "Bertram", "Joy", T("There. The cleanest ashes in the valley.", "Вот. Самая чистая зола во всей долине.",
                                   "So. Die sauberste Asche im ganzen Tal.", "Listo. Las cenizas más limpias del valle.",
                                   "Voilà. Les cendres les plus propres de la vallée."))
        s.sound("object_broom_sweep", 1.4, 0.6)
        say(s, "Bertram", "Joy", T("And now the poker. A poker should be able to see its own face.",
                                   "Теперь кочерга. В порядочную кочергу можно глядеться, как в зеркало.",
                                   "Und nun der Schürhaken. Ein anständiger Schürhaken glänzt wie ein Spiegel.",
                                   "Y ahora el atizador. Un atizador tiene que poder verse la cara.",
                                   "Et maintenant le tisonnier. Un tisonnier digne de ce nom doit briller comme un miroir."))
        come_up(s, story, ["Player", "Bertram"], hearth)
        # Orrin comes in from the greenhouse, and the draught comes in with him; he has a word for it on his way over.
        s.sound("assistant_breeze", 2.0, 0.6)
        say(s, "Orrin", "Sad", T("Brr. I'd forgotten this hall has its own weather.",
                                 "Бр-р. Я и забыл, что в этом холле своя погода.",
                                 "Brr. Ich hatte vergessen, dass diese Halle ihr eigenes Wetter hat.",
                                 "Brr. Había olvidado que este vestíbulo tiene su propio clima.",
                                 "Brr. J'avais oublié que ce hall a sa propre météo."))
        come_up(s, story, ["Orrin"], story.world(*s.places["Bertram"]))
        say(s, "Orrin", "Surprise", T("And Bertram. One does not dust ashes.", "И, Бертрам, с золы пыль не смахивают.",
                                      "Und, Bertram: Asche staubt man nicht ab.", "Y, Bertram, a las cenizas no se les quita el polvo.",
                                      "Et, Bertram : on n'époussette pas des cendres."))
        say(s, "Bertram", "Talk", T("In this house one does, sir.", "В этом доме смахивают, сударь.",
                                    "In diesem Haus schon, mein Herr.", "En esta casa, sí, señor.",
                                    "Dans cette maison, si, monsieur."), seconds=2.2)
        # Enough said: she lights it.
        spell(s, story, "hall_fireplace", "CastFire")
        s.wait(0.6)
        hot_tea(s)
        plot1.closing(s)

    def hot_tea(s):
        # Bertram has a pot on his tray, as ever: he stirs it by the new fire, and for once it will be hot.
        s.marker("Bertram", "SetTrigger", "Stir")
        say(s, "Bertram", "Joy", T("Then tonight, sir, for the first time in eleven years, the tea will be hot.",
                                   "Значит, сегодня, сударь, впервые за одиннадцать лет чай будет горячим.",
                                   "Dann ist der Tee heute Abend, mein Herr, zum ersten Mal seit elf Jahren heiß.",
                                   "Entonces esta noche, señor, por primera vez en once años, el té estará caliente.",
                                   "Alors ce soir, monsieur, pour la première fois en onze ans, le thé sera chaud."))
        s.face("Orrin", story.world(hall, (-1, -5)))
        say(s, "Orrin", "Surprise", T("You have served cold tea for eleven years?", "Вы одиннадцать лет подавали холодный чай?",
                                      "Sie servieren seit elf Jahren kalten Tee?", "¿Lleva once años sirviendo té frío?",
                                      "Vous servez du thé froid depuis onze ans ?"))
        say(s, "Bertram", "Talk", T("Nobody complained, sir.", "Никто не жаловался, сударь.", "Es hat sich niemand beschwert, mein Herr.",
                                    "Nadie se ha quejado, señor.", "Personne ne s'est plaint, monsieur."))
        say(s, "Orrin", "Sad", T("Nobody came, Bertram.", "Никто и не приходил, Бертрам.", "Es kam ja auch niemand, Bertram.",
                                 "Es que no venía nadie, Bertram.", "Personne ne venait, Bertram."))
        say(s, "Bertram", "Sad", T("Quite, sir.", "Вот именно, сударь.", "Eben, mein Herr.", "Exacto, señor.", "Justement, monsieur."))

    def dusty_armchair(s):
        # Orrin has gone ahead to his old chair and patted it: eleven years of dust come up out of it in a cloud as the
        # hero comes into the hall, and he calls it what it is before she has reached him.
        s.sound("object_broom_sweep", 1.6, 0.7, at=0.3)
        s.wait(0.3)
        s.glow("hall_armchair", "#b9ad98", 2.4)
        s.time = 0.0
        calls_out(s, "Orrin", "Surprise", T("Goodness. That's not an armchair, it's a cloud of dust with arms.",
                                            "Батюшки. Это не кресло, а облако пыли с подлокотниками.",
                                            "Du meine Güte. Das ist kein Sessel, das ist eine Staubwolke mit Armlehnen.",
                                            "Madre mía. Esto no es un sillón, es una nube de polvo con brazos.",
                                            "Ma parole. Ce n'est pas un fauteuil, c'est un nuage de poussière avec des accoudoirs."))

    def resting_his_eyes(s):
        # He settles into the chair to prove it, and nods off in it at once, eyes shut, snoring; her word wakes him, and
        # he is up at once, as one who never naps.
        s.marker("Orrin", "SitOnBench")
        s.wait(1.4)
        s.marker("Orrin", "PlayAnimation", "BenchDoze")
        s.wait(1.4)
        say(s, "Orrin", "Joy", T("Zzz...", "Хр-р...", "Chrrr...", "Zzz...", "Zzz..."), seconds=2.2)
        s.face("Player", story.world(hall, story.AREAS[hall]["spots"]["hall_armchair"]))
        say(s, "Player", "Joy", T("Thoughtfully.", "Вдумчиво.", "Zum Nachdenken.", "Reflexionando.", "En réfléchissant."))
        s.marker("Orrin", "LeaveBench")
        say(s, "Orrin", "Surprise", T("Hm? I was only resting my eyes.", "А? Я просто давал отдых глазам.",
                                      "Hm? Ich habe nur meine Augen ausgeruht.", "¿Eh? Solo descansaba la vista.",
                                      "Hein ? Je me reposais les yeux, c'est tout."))

    chapter.task(day6, "Hearth", 210, hall, "02_hall/hall_fireplace_v1_icon", [
        (T("Light the cold fireplace", "Разжечь холодный камин", "Den kalten Kamin anzünden",
           "Encender la chimenea fría", "Allumer la cheminée froide"), 1,
         lambda s: cleanest_ashes(s)),
        (T("Dust off the armchair", "Выбить пыль из кресла", "Den Sessel abklopfen", "Sacudir el sillón",
           "Dépoussiérer le fauteuil"), 1,
         lambda s: (dusty_armchair(s), renovation(s, story, "hall_armchair", ["Orrin"], [
             ("Orrin", "Joy", T("Every hearth needs an armchair, and every armchair needs an old magician in it.",
                                "Каждому камину нужно кресло, а каждому креслу — старый волшебник.",
                                "Jeder Kamin braucht einen Sessel, und jeder Sessel einen alten Zauberer.",
                                "Toda chimenea necesita un sillón, y todo sillón, un viejo mago.",
                                "Chaque cheminée a besoin d'un fauteuil, et chaque fauteuil d'un vieux magicien.")),
             ("Player", "Joy", T("For his naps?", "Чтобы в нём дремать?", "Für sein Nickerchen?", "¿Para sus siestas?",
                                 "Pour ses siestes ?")),
             ("Orrin", "Talk", T("I never nap, my dear. I rest my eyes. Thoughtfully.",
                                 "Я никогда не дремлю, дорогая. Я даю отдых глазам. Вдумчиво.",
                                 "Ich mache nie ein Nickerchen, meine Liebe. Ich ruhe meine Augen aus. Zum Nachdenken.",
                                 "Yo nunca duermo la siesta, querida. Descanso la vista. Reflexionando.",
                                 "Je ne fais jamais la sieste, ma chère. Je me repose les yeux. En réfléchissant.")),
         ], "CastEasy", ("Orrin", "Joy", T("Just the place to read a page or two.", "Самое место, чтобы прочесть страничку-другую.",
                                           "Genau der Ort für ein, zwei Seiten.", "El sitio justo para leer una página o dos.",
                                           "L'endroit rêvé pour lire une page ou deux.")),
                              after=resting_his_eyes,
                              # Orrin waits before the chair's open side, from which he sits down in it later; she
                              # stands by its arm.
                              places=[(hall, (-3, -2)), (hall, (-4, -1))]))),
    ])

    def pendulum(s):
        # Wren knows a thief's work when she sees it.
        say(s, "Wren", "Joy", T("Round and shiny. I think we all know whose doing that is.",
                                "Круглое и блестящее. По-моему, все знают, чьих это лап дело.",
                                "Rund und glänzend. Ich glaube, wir wissen alle, wer dahintersteckt.",
                                "Redondo y brillante. Creo que todos sabemos quién anda detrás de esto.",
                                "Rond et brillant. Je crois qu'on sait tous qui est derrière ça."))

    def monocle(s):
        # He puts it in and looks about the hall with it, for the first time since the lights went out.
        s.face("Bertram", story.world(hall, (-3, -3)))
        say(s, "Bertram", "Sad", T("Ah. Now I can see how dusty everything is.", "Ах. Теперь я вижу, как тут всё запылилось.",
                                   "Ah. Jetzt sehe ich, wie staubig hier alles ist.", "Ah. Ahora veo el polvo que hay en todo.",
                                   "Ah. Maintenant, je vois combien tout est poussiéreux."))
        say(s, "Wren", "Joy", T("Was it better without it?", "Без него было лучше?", "War es ohne besser?", "¿Estaba mejor sin él?",
                                "C'était mieux sans ?"))
        say(s, "Bertram", "Sad", T("Much better, miss.", "Гораздо лучше, барышня.", "Viel besser, Fräulein.", "Mucho mejor, señorita.",
                                   "Bien mieux, mademoiselle."))

    chapter.task(day6, "Clock", 211, hall, "02_hall/hall_clock_v1_icon", [
        (T("Wind the stopped clock", "Завести вставшие часы", "Die stehende Uhr aufziehen",
           "Dar cuerda al reloj parado", "Remonter l'horloge arrêtée"), 1,
         lambda s: (calls_out(s, "Bertram", "Sad", T("Listen, madam. Nothing. It has not ticked in eleven years.",
                                                     "Прислушайтесь, сударыня. Тишина. Одиннадцать лет не тикают.",
                                                     "Hören Sie, gnädige Frau. Nichts. Seit elf Jahren tickt sie nicht mehr.",
                                                     "Escuche, señora. Nada. Lleva once años sin hacer tictac.",
                                                     "Écoutez, madame. Rien. Elle ne fait plus tic-tac depuis onze ans.")),
                    renovation(s, story, "hall_clock", ["Bertram", "Wren"], [
             ("Bertram", "Sad", T("It stopped at a quarter to eight, the night the lights went out.",
                                  "Часы встали без четверти восемь, в ту ночь, когда погас свет.",
                                  "Die Uhr blieb um Viertel vor acht stehen, in der Nacht, als die Lichter ausgingen.",
                                  "Se paró a las ocho menos cuarto, la noche en que se apagaron las luces.",
                                  "Elle s'est arrêtée à huit heures moins le quart, la nuit où les lumières se sont éteintes.")),
             ("Wren", "Surprise", T("Something's stuck in the pendulum. Something round and shiny.",
                                    "В маятнике что-то застряло. Что-то круглое и блестящее.",
                                    "Im Pendel klemmt etwas. Etwas Rundes, Glänzendes.",
                                    "Hay algo atascado en el péndulo. Algo redondo y brillante.",
                                    "Quelque chose coince le balancier. Quelque chose de rond et brillant.")),
         ], "CastStar", ("Bertram", "Surprise", T("My monocle! I thought I'd lost it in nineteen... in some year.",
                                                  "Мой монокль! Я думал, потерял его в тысяча девятьсот... в каком-то году.",
                                                  "Mein Monokel! Ich dachte, ich hätte es neunzehnhundert... irgendwann verloren.",
                                                  "¡Mi monóculo! Creía que lo había perdido en mil novecientos... y tantos.",
                                                  "Mon monocle ! Je croyais l'avoir perdu en mille neuf cent... et quelques.")),
             then=pendulum, after=monocle,
             # The nearest cells put Bertram behind the lamp: he stands beside it on the clock's right, in its light
             # rather than in the dark corner by the wall, and Wren, who comes up from the hall's door, before the
             # armchair, clear of the wall's doorway, so that she never stops on her way in before him. The hero
             # stays where the armchair left her, beside it rather than behind it. The view looks a little higher,
             # so that the clock's face, at the top of its tall case, stays on a narrow screen.
             places=[(hall, (-4, -1)), (hall, (-1, -2)), (hall, (-4, -2))], lift=1.0))),
    ])

    def guests_at_last(s):
        # The round table is mended and the hall is lit: Bertram takes his tray over to the table that has waited for
        # guests all these years, and finds that it has some: the household around him.
        s.sound("object_carpet_lay", 2.0, 0.7, at=s.time - 3.6)
        s.send("Bertram", hall, (-4, -5))
        s.wait(0.4)
        say(s, "Bertram", "Joy", T("There. A lit hall, a round table and tea ready. Now it only wants guests.",
                                   "Вот. Светлый холл, круглый стол, чай готов. Не хватает только гостей.",
                                   "So. Eine helle Halle, ein runder Tisch, der Tee ist fertig. Jetzt fehlen nur noch Gäste.",
                                   "Ya está. Un vestíbulo con luz, una mesa redonda y el té listo. Solo faltan invitados.",
                                   "Voilà. Un hall éclairé, une table ronde, le thé prêt. Il ne manque plus que des invités."))
        say(s, "Wren", "Joy", T("And what are we, then?", "А мы тогда кто?", "Und was sind wir dann?", "¿Y nosotros qué somos?",
                                "Et nous, alors ?"))
        s.face("Bertram", story.world(hall, (-3, -3)))
        say(s, "Bertram", "Sad", T("Guests... Why, so you are, miss.", "Гости... А ведь и правда, барышня.", "Gäste... Das sind Sie ja, Fräulein.",
                                   "Invitados... Pues es verdad, señorita.", "Des invités... Mais c'est vrai, mademoiselle."))
        # The library behind the hall opens on his words: the fog parts on Orrin's books, and Bertram sees only the dust.
        opens(story, library, (-3, -3), back=("Bertram", "Joy", T(
            "The library, madam. Eleven years of dust. I can hardly wait.",
            "Библиотека, сударыня. Одиннадцать лет пыли. Не терпится приступить.",
            "Die Bibliothek, gnädige Frau. Elf Jahre Staub. Ich kann es kaum erwarten.",
            "La biblioteca, señora. Once años de polvo. Estoy deseando empezar.",
            "La bibliothèque, madame. Onze ans de poussière. J'ai hâte de m'y mettre.")))(s)

    def top_shelf(s):
        # Bertram, who dusts everything, asks the hero to try the one shelf he cannot reach; the stage goes on in a level.
        s.bubble("Bertram", "Sad", T("Only the top shelf is beyond my reach, madam. Would you try your hand at it?",
                                     "Только до верхней полки мне не дотянуться, сударыня. Не попробуете ли вы?",
                                     "Nur an das oberste Brett reiche ich nicht heran, gnädige Frau. Würden Sie es versuchen?",
                                     "Solo el estante de arriba queda fuera de mi alcance, señora. ¿Lo intentaría usted?",
                                     "Seule l'étagère du haut m'échappe, madame. Voudriez-vous vous y essayer ?"), seconds=4.0)
        s.wait(4.2)
        s.bubble("Player", "Joy", T("A witch never needs a ladder.", "Ведьме лестница ни к чему.",
                                    "Eine Hexe braucht keine Leiter.", "Una bruja nunca necesita escalera.",
                                    "Une sorcière n'a jamais besoin d'échelle."), seconds=2.6)
        s.wait(2.8)

    def saved_for_an_occasion(s):
        # Bertram leads the way to the tall shelf with his duster up, talking as he goes; the hero has it clean before
        # he has finished supervising, and he finds the one shelf left that needs her.
        shelf = story.world(hall, story.AREAS[hall]["spots"]["hall_shelf"])
        # The nearest cell on the shelf's right lies in the wall, where Bertram stood half inside the panelling: he
        # stands on the shelf's left, beside the hero, his bubbles rising over the shelf.
        places = [("Player", (hall, (-2, -7))), ("Bertram", (hall, (-2, -6)))]
        gather_at(s, story, "hall_shelf", places)
        s.sound("object_broom_sweep", 1.6, 0.6, at=0.3)
        s.wait(0.4)
        say(s, "Bertram", "Joy", T("The tall shelf, madam. I have been saving it for a special occasion.",
                                   "Высокий шкаф, сударыня. Я берёг его для особого случая.",
                                   "Das hohe Regal, gnädige Frau. Das habe ich mir für einen besonderen Anlass aufgehoben.",
                                   "La estantería alta, señora. La tenía reservada para una ocasión especial.",
                                   "La grande étagère, madame. Je la gardais pour une grande occasion."))
        say(s, "Player", "Surprise", T("Dusting is a special occasion?", "Уборка — это особый случай?",
                                       "Abstauben ist ein besonderer Anlass?", "¿Quitar el polvo es una ocasión especial?",
                                       "Épousseter, c'est une grande occasion ?"))
        come_up(s, story, ["Player", "Bertram"], shelf)
        say(s, "Bertram", "Talk", T("This one is, madam. At last, a dusting that does some good. Allow me to supervise.",
                                    "Эта — да, сударыня. Наконец-то уборка, от которой есть толк. Позвольте мне присмотреть.",
                                    "Dieses schon, gnädige Frau. Endlich ein Abstauben, das etwas nützt. Erlauben Sie, dass ich die Aufsicht übernehme.",
                                    "Esta sí, señora. Por fin una limpieza que sirve de algo. Permítame supervisar.",
                                    "Celui-ci, oui, madame. Enfin un époussetage utile. Permettez-moi de superviser."))
        spell(s, story, "hall_shelf", "CastEasy")
        # He looks it up and down before he will say so, and then looks up once more.
        s.bubble("Bertram", "Joy", T("Spotless.", "Ни пылинки.", "Makellos.", "Impecable.", "Impeccable."), seconds=1.8,
                 at=s.time + 0.4)
        s.wait(2.4)
        s.face("Bertram", story.world(hall, (-1, -8)))
        s.wait(0.4)
        say(s, "Bertram", "Sad", T("Nearly.", "Почти.", "Fast.", "Casi.", "Presque."), seconds=1.6)
        top_shelf(s)
        plot1.closing(s, plot1.SHELF_LEVEL)

    def nearly_put_down(s):
        # The table shines like his tray: Bertram leans over it, the tray sinking toward it, and thinks better of it.
        table = story.world(hall, story.AREAS[hall]["spots"]["hall_table"])
        s.face("Bertram", table)
        say(s, "Bertram", "Joy", T("Look at it shine, miss. A tray could be very happy on a table like that.",
                                   "Посмотрите, как блестит, барышня. Подносу на таком столе было бы очень хорошо.",
                                   "Sehen Sie nur, wie er glänzt, Fräulein. Ein Tablett wäre auf so einem Tisch sehr glücklich.",
                                   "Mire cómo brilla, señorita. Una bandeja sería muy feliz en una mesa así.",
                                   "Regardez comme elle brille, mademoiselle. Un plateau serait très heureux sur une table pareille."))
        say(s, "Tilly", "Surprise", T("You're going to put it down!", "Вы его сейчас поставите!", "Sie stellen es gleich ab!",
                                      "¡La va a dejar!", "Vous allez le poser !"))
        s.face("Bertram", story.world(hall, (-6, -5)))
        say(s, "Bertram", "Angry", T("Certainly not, miss. I was showing it the view.", "Ни в коем случае, барышня. Я показывал ему, какой отсюда вид.",
                                     "Keineswegs, Fräulein. Ich habe ihm nur die Aussicht gezeigt.",
                                     "Ni hablar, señorita. Solo le enseñaba las vistas.",
                                     "Certainement pas, mademoiselle. Je lui montrais la vue."))
        say(s, "Tilly", "Joy", T("Then I'll come tomorrow as a guest. You'll have to put it down for a guest!",
                                 "Тогда я приду завтра в гости. Ради гостьи придётся поставить!",
                                 "Dann komme ich morgen als Gast. Für einen Gast müssen Sie es abstellen!",
                                 "Pues mañana vengo de invitada. ¡Por una invitada tendrá que dejarla!",
                                 "Alors je viens demain en invitée. Pour une invitée, il faudra bien le poser !"))

    def sleeve_and_table(s):
        # Bertram is at the round table as the scene opens, polishing it with his sleeve as he has for eleven years; the
        # hero polishes it for him, and Tilly, who runs in from the street, has a question about the tray.
        table = story.world(hall, story.AREAS[hall]["spots"]["hall_table"])
        # The cells nearest the table lie behind the fern in the corner: the three stand on the table's open side, the
        # hero left of it, Bertram at its right, and Tilly between them a step back, by the table's near corner, with
        # room on either side of her.
        places = [("Player", (hall, (-6, -5))), ("Bertram", (hall, (-4, -7))), ("Tilly", (hall, (-4, -5)))]
        gather_at(s, story, "hall_table", places)
        s.sound("object_broom_sweep", 1.8, 0.6, at=0.3)
        s.wait(0.4)
        say(s, "Bertram", "Sad", T("Eleven years I have polished it with my sleeve, madam, and it will not shine for me.",
                                   "Одиннадцать лет я полирую его рукавом, сударыня, а он всё не блестит.",
                                   "Elf Jahre poliere ich ihn mit dem Ärmel, gnädige Frau, und er will für mich nicht glänzen.",
                                   "Once años sacándole brillo con la manga, señora, y no brilla para mí.",
                                   "Onze ans que je la frotte avec ma manche, madame, et elle refuse de briller pour moi."))
        # The hero may come from the far side of the hall, where the last level left her: she is given the time to.
        come_up(s, story, ["Player", "Bertram"], table, longest=3.0)
        say(s, "Player", "Joy", T("Then let it shine for both of us.", "Тогда пусть заблестит для нас обоих.",
                                  "Dann soll er für uns beide glänzen.", "Pues que brille para los dos.",
                                  "Alors qu'elle brille pour nous deux."), seconds=2.4)
        spell(s, story, "hall_table", "CastStar")
        s.wait(0.6)
        # Tilly, who was practising in the street, is in by now, at a run.
        come_up(s, story, ["Tilly"], table)
        say(s, "Tilly", "Talk", T("Bertram, why do you always carry the tray?", "Бертрам, а зачем вы всегда носите поднос?",
                                  "Bertram, warum tragen Sie immer das Tablett?", "Bertram, ¿por qué lleva siempre la bandeja?",
                                  "Bertram, pourquoi vous portez toujours le plateau ?"))
        say(s, "Bertram", "Sad", T("Because one day, miss, this table will have guests again. And I shall be ready.",
                                   "Потому что однажды, барышня, за этим столом снова будут гости. И я буду готов.",
                                   "Weil dieser Tisch eines Tages wieder Gäste haben wird, Fräulein. Und dann bin ich bereit.",
                                   "Porque algún día, señorita, esta mesa volverá a tener invitados. Y yo estaré preparado.",
                                   "Parce qu'un jour, mademoiselle, cette table aura de nouveau des invités. Et je serai prêt."))
        nearly_put_down(s)
        plot1.closing(s)

    def guest_before_the_carpet(s):
        # Tilly has come back as the guest she promised to be, and Bertram will not have guests before the carpet; Wren,
        # in from the greenhouse, puts them all to work on it, and Bertram finds his guests were there all along.
        carpet = story.world(hall, story.AREAS[hall]["spots"]["hall_carpet"])
        places = [("Player", (hall, (-4, -3))), ("Bertram", (hall, (-3, -4))), ("Wren", (hall, (-4, -2))),
                  ("Tilly", (hall, (-2, -4)))]
        whole_view = spot_view(s, story, "hall_carpet", [place for _, place in places])
        set_off(s, places)
        s.wait(0.4)
        say(s, "Tilly", "Joy", T("Bertram! It's tomorrow! Nearly. I've come as a guest.",
                                 "Бертрам! Уже завтра! Почти. Я пришла в гости.",
                                 "Bertram! Es ist morgen! Fast. Ich komme als Gast.",
                                 "¡Bertram! ¡Ya es mañana! Casi. Vengo de invitada.",
                                 "Bertram ! C'est demain ! Presque. Je viens en invitée."))
        say(s, "Bertram", "Talk", T("Not before the carpet, miss.", "Сначала ковёр, барышня.",
                                    "Erst der Teppich, Fräulein.", "Antes, la alfombra, señorita.",
                                    "D'abord le tapis, mademoiselle."), seconds=2.4)
        come_up(s, story, ["Player", "Bertram", "Tilly"], carpet)
        # Wren, who comes in from the greenhouse, is there by now, sleeves rolled up.
        come_up(s, story, ["Wren"], carpet)
        say(s, "Wren", "Joy", T("Everybody take an end! Bertram, that means you too.",
                                "Все берёмся за край! Бертрам, вас это тоже касается.",
                                "Jeder nimmt ein Ende! Bertram, Sie auch.",
                                "¡Todos a coger un extremo! Bertram, usted también.",
                                "Tout le monde prend un bout ! Bertram, vous aussi."))
        plot1.talk_in_sight(s, story, [
            ("Wren", "Talk", T("Ready? One, two... Bertram, put the tray down!", "Готовы? Раз, два... Бертрам, поставьте поднос!",
                               "Fertig? Eins, zwei... Bertram, stellen Sie das Tablett ab!",
                               "¿Listos? A la una, a las dos... ¡Bertram, deje la bandeja!",
                               "Prêts ? Un, deux... Bertram, posez ce plateau !")),
            ("Bertram", "Angry", T("Never, miss.", "Ни за что, барышня.", "Niemals, Fräulein.", "Jamás, señorita.",
                                   "Jamais, mademoiselle.")),
            ("Tilly", "Surprise", T("Why not? It's only a tray.", "Почему? Это же просто поднос.",
                                    "Warum nicht? Das ist doch nur ein Tablett.", "¿Por qué no? Solo es una bandeja.",
                                    "Pourquoi ? Ce n'est qu'un plateau.")),
            ("Bertram", "Sad", T("A steward without his tray, miss, is just a tall man standing in a hall.",
                                 "Управляющий без подноса, барышня, — просто длинный человек посреди холла.",
                                 "Ein Verwalter ohne sein Tablett, Fräulein, ist nur ein langer Mann, der in einer Halle steht.",
                                 "Un mayordomo sin su bandeja, señorita, es solo un hombre alto de pie en un vestíbulo.",
                                 "Un intendant sans son plateau, mademoiselle, n'est qu'un grand monsieur planté dans un hall.")),
        ])
        spell(s, story, "hall_carpet", "RainbowCast", whole_view)
        s.bubble("Tilly", "Joy", T("It's so soft!", "Какой мягкий!", "Der ist so weich!", "¡Qué suave!", "Qu'il est doux !"),
                 seconds=2.2, at=s.time + 0.4)
        s.wait(3.6)
        guests_at_last(s)
        plot1.closing(s)

    chapter.task(day6, "Dust", 212, hall, "02_hall/hall_carpet_v1_icon", [
        (T("Dust the tall shelf", "Протереть высокий шкаф", "Das hohe Regal abstauben", "Quitar el polvo a la estantería",
           "Épousseter la grande étagère"), 1,
         lambda s: saved_for_an_occasion(s)),
        (T("Polish the round table", "Отполировать круглый стол", "Den runden Tisch polieren", "Pulir la mesa redonda",
           "Cirer la table ronde"), 1,
         lambda s: sleeve_and_table(s)),
        (T("Lay the long carpet", "Расстелить длинный ковёр", "Den langen Teppich ausrollen",
           "Extender la alfombra larga", "Dérouler le long tapis"), 2,
         lambda s: guest_before_the_carpet(s)),
    ])
    chapter.link(day6, ("HallLight", "Hearth"), ("HallLight", "Clock"), ("Hearth", "Dust"), ("Clock", "Dust"))

    # Day 7: the library and the secret room.
    # Orrin is among the shelves and already talking to himself as the map shows, looking from one shelf to another;
    # she comes in on the middle of it, and has to ask.
    s, places, view = day_scene(chapter, story, "Day7Opening", library, (-3, -3), "day7_title", T(
        "Day 7. The library's secret", "День 7. Тайна библиотеки", "Tag 7. Das Geheimnis der Bibliothek",
        "Día 7. El secreto de la\u00a0biblioteca", "Jour 7. Le secret de la\u00a0bibliothèque"))
    plot1.day_begins(s, story, library, view, [("Player", places[0])], waiting=[("Orrin", places[1])])
    s.face("Orrin", story.world(library, (0, -3)), at=0.2)
    s.bubble("Orrin", "Joy", T("Books, books, books. And one of these shelves is not a shelf.",
                               "Книги, книги, книги. И один из этих шкафов — не шкаф.",
                               "Bücher, Bücher, Bücher. Und eines dieser Regale ist kein Regal.",
                               "Libros, libros, libros. Y una de estas estanterías no es una estantería.",
                               "Des livres, des livres, des livres. Et l'une de ces étagères n'en est pas une."),
             seconds=3.4, at=story.DAY_IRIS + 0.1)
    # He looks from one shelf to the other, and back, as he goes on.
    s.face("Orrin", story.world(library, (0, -1)), at=3.2)
    s.face("Orrin", story.world(library, (-2, -1)), at=4.1)
    s.bubble("Orrin", "Talk", T("It told me so itself. Or I dreamt it. One or the other.",
                                "Он сам мне об этом сказал. Или мне приснилось. Одно из двух.",
                                "Es hat es mir selbst gesagt. Oder ich habe es geträumt. Eins von beiden.",
                                "Me lo dijo ella misma. O lo soñé. Una de dos.",
                                "Elle me l'a dit elle-même. Ou je l'ai rêvé. L'un des deux."), seconds=3.2, at=4.9)
    s.time = 4.9 + 1.2
    s.arrive("Player", longest=plot1.COMING_UP)
    s.face("Player", story.world(library, places[1]))
    s.time = max(s.time, 4.9 + 3.2 + 0.2)
    say(s, "Player", "Surprise", T("Which one?", "Который?", "Welches?", "¿Cuál?", "Laquelle ?"), seconds=1.8, pause=0.2)
    s.face("Orrin", story.world(library, places[0]), at=s.time - 1.2)
    say(s, "Orrin", "Sad", T("I would tell you, my dear, if I could remember. Odd. I never forget a book.",
                             "Я бы сказал, дорогая, если бы помнил. Странно. Книги-то я никогда не забываю.",
                             "Ich würde es dir sagen, meine Liebe, wenn ich es noch wüsste. Seltsam. Ein Buch vergesse ich nie.",
                             "Te lo diría, querida, si me acordara. Qué raro. Yo nunca olvido un libro.",
                             "Je te le dirais bien, ma chère, si je m'en souvenais. Curieux. Je n'oublie jamais un livre."),
        pause=0.0)
    s.wait(plot1.LAST_WORDS_CLEAR)
    opening = s.save()
    day7 = chapter.day(7, [("Coins", 500), ("InfinityLives", 1), ("Crystals", 1)], [[("Booster3", 2), ("Mortar", 2)]],
                       opening, "day7_title")

    def blue_spine(s):
        # He finds it at once, on the shelf that is in order again, and is seven years younger for a moment.
        s.face("Orrin", story.world(library, (0, -1)))
        say(s, "Orrin", "Joy", T("And there it is. \"The Lamplighter's Daughter\". You always made me read the end twice.",
                                 "Вот и она. «Дочь фонарщика». Ты всегда просила прочитать конец два раза.",
                                 "Da ist es ja. „Die Tochter des Laternenanzünders“. Das Ende musste ich dir immer zweimal vorlesen.",
                                 "Y aquí está. «La hija del farolero». Siempre me hacías leer el final dos veces.",
                                 "Le voilà. « La Fille de l'allumeur de réverbères ». Tu me faisais toujours lire la fin deux fois."))
        s.face("Player", story.world(library, (-1, -3)))
        say(s, "Player", "Joy", T("Because it ended with every lantern lit.", "Потому что в конце горели все фонари.",
                                  "Weil am Ende alle Laternen brannten.", "Porque terminaba con todos los faroles encendidos.",
                                  "Parce qu'à la fin, toutes les lanternes étaient allumées."))

    def book_growls(s):
        # One of the spell books on the shelf rumbles and jumps as the scene opens, with Tilly already at the shelf, and
        # she jumps with it and calls out while the others come up.
        s.sound("object_wooden_crack", 1.2, 0.8, at=0.4)
        s.glow("library_shelf_middle", "#c8d0ff", 1.4)
        calls_out(s, "Tilly", "Surprise", T("Orrin! That book just growled at me!", "Оррин! Эта книга на меня зарычала!",
                                            "Orrin! Das Buch hat mich gerade angeknurrt!", "¡Orrin! ¡Ese libro me ha gruñido!",
                                            "Orrin ! Ce livre vient de me grogner dessus !"))

    def lost_to_chapter_one(s):
        # Tilly turns her back on them all with her book, and is gone into it.
        s.face("Tilly", story.world(library, (-3, -7)))
        say(s, "Tilly", "Talk", T("Chapter one. \"Lights.\" Shh, I'm reading.", "Глава первая. «Огоньки». Тс-с, я читаю.",
                                  "Kapitel eins. „Lichter.“ Pst, ich lese.", "Capítulo uno. «Luces». Chis, que estoy leyendo.",
                                  "Chapitre un. « Les lumières. » Chut, je lis."))
        s.face("Orrin", story.world(library, (-1, -1)))
        say(s, "Orrin", "Joy", T("We shan't hear another word from her till supper.", "Теперь до ужина мы от неё ни слова не услышим.",
                                 "Bis zum Abendessen hören wir kein Wort mehr von ihr.", "Hasta la cena no le sacaremos ni una palabra.",
                                 "On ne l'entendra plus jusqu'au dîner."))

    def her_hand(s):
        # Orrin knows the hand that drew the map, and the room on it almost comes back to him; he waves it away as an old
        # man's muddle, and has it back whole only once he stands in it.
        s.face("Orrin", story.world(library, story.AREAS[library]["spots"]["library_shelf_east"]))
        say(s, "Orrin", "Talk", T("The old lady drew this. And that room... it rings a bell. No, no. An old man's muddle.",
                                  "Это рисовала старая хозяйка. А эта комната... что-то знакомое. Да нет. Стариковская путаница.",
                                  "Das hat die alte Dame gezeichnet. Und der Raum... kommt mir bekannt vor. Ach was, ich werde alt.",
                                  "Lo dibujó la señora. Y esa habitación... me suena de algo. Bah. Cosas de viejo.",
                                  "C'est la vieille dame qui l'a dessinée. Et cette pièce... ça me dit quelque chose. Bah. "
                                  "Des idées de vieux bonhomme."))
        s.face("Bertram", story.world(library, story.AREAS[library]["spots"]["library_shelf_east"]))
        say(s, "Bertram", "Angry", T("Sixty years without a duster. I shall need a bigger one.",
                                     "Шестьдесят лет без метёлки. Мне понадобится метёлка побольше.",
                                     "Sechzig Jahre ohne Staubwedel. Da brauche ich einen größeren.",
                                     "Sesenta años sin plumero. Voy a necesitar uno más grande.",
                                     "Soixante ans sans plumeau. Il m'en faudra un plus grand."))

    def old_friends(s):
        # Orrin is on his way to the poetry before her, greeting his books aloud; she sorts them, he finds the one he
        # read her as a child, and she reminds him that he forgot her name.
        shelf = story.world(library, story.AREAS[library]["spots"]["library_shelf_west"])
        # The gap between the two shelves that is nearest is just behind the middle one: Orrin stands before that shelf
        # instead, the poetry shelf between him and the hero.
        places = [("Player", (library, (-1, -1))), ("Orrin", (library, (-1, -3)))]
        gather_at(s, story, "library_shelf_west", places)
        s.wait(0.4)
        say(s, "Orrin", "Joy", T("Ah, there you are! Come and meet some very old friends of mine.",
                                 "А, вот и ты! Иди знакомься с моими очень старыми друзьями.",
                                 "Ah, da bist du ja! Komm, lern ein paar sehr alte Freunde von mir kennen.",
                                 "¡Ah, ahí estás! Ven a conocer a unos viejísimos amigos míos.",
                                 "Ah, te voilà ! Viens faire la connaissance de très vieux amis à moi."))
        come_up(s, story, ["Player", "Orrin"], shelf)
        say(s, "Orrin", "Joy", T("Hello, old friends.", "Здравствуйте, старые друзья.", "Hallo, alte Freunde.",
                                 "Hola, viejos amigos.", "Bonjour, mes vieux amis."), seconds=2.2)
        s.dialog([
            ("Orrin", "Joy", T("Poems on the left, always. They like the morning light.", "Стихи всегда слева. Они любят утренний свет.",
                               "Gedichte immer links. Sie mögen das Morgenlicht.", "Los poemas, siempre a la izquierda. Les gusta la luz de la mañana.",
                               "La poésie toujours à gauche. Elle aime la lumière du matin.")),
            ("Player", "Talk", T("You remember where every book goes?", "Вы помните, где стоит каждая книга?",
                                 "Sie wissen noch, wo jedes Buch hingehört?", "¿Recuerda dónde va cada libro?",
                                 "Vous vous rappelez la place de chaque livre ?")),
            ("Orrin", "Joy", T("Every book, every page. Third shelf, blue spine: the one I read to you when you were seven.",
                               "Каждую книгу, каждую страницу. Третья полка, синий корешок — эту книгу я читал тебе, когда тебе было семь.",
                               "Jedes Buch, jede Seite. Drittes Brett, blauer Rücken: das habe ich dir vorgelesen, als du sieben warst.",
                               "Cada libro, cada página. Tercer estante, lomo azul: el que te leía cuando tenías siete años.",
                               "Chaque livre, chaque page. Troisième rayon, dos bleu : celui que je te lisais quand tu avais sept ans.")),
        ])
        spell(s, story, "library_shelf_west", "CastEasy")
        s.wait(0.6)
        blue_spine(s)
        say(s, "Player", "Surprise", T("You remember that? On the first day you forgot my name!",
                                       "Вы это помните? А в первый день забыли, как меня зовут!",
                                       "Das wissen Sie noch? Am ersten Tag hatten Sie meinen Namen vergessen!",
                                       "¿Se acuerda de eso? ¡El primer día olvidó mi nombre!",
                                       "Vous vous en souvenez ? Le premier jour, vous aviez oublié mon prénom !"))
        say(s, "Orrin", "Sad", T("Names are slippery things, my dear. Stories stay.",
                                 "Имена — скользкая штука, дорогая. А истории остаются.",
                                 "Namen entwischen einem leicht, meine Liebe. Geschichten bleiben.",
                                 "Los nombres resbalan, querida. Las historias se quedan.",
                                 "Les noms, ça glisse, ma chère. Les histoires, elles, restent."))
        plot1.closing(s)

    def map_of_the_house(s):
        # Bertram has the map shelf open before anybody asks him to, and a map in his hands that he does not know; the
        # hero sorts the shelf, and in its light Orrin reads what the map shows. The card of the task that his words
        # hand her shows in the middle of the picture, a little below it: the two stand down the room on either side
        # of the desk, Bertram before it and Orrin by the hearth, and the view takes in the three from a little
        # further off, with the card on the floor between them and the dialog's portraits beside them.
        places = [("Player", (library, (-1, -1))), ("Orrin", (library, (-1, -5))), ("Bertram", (library, (-3, -3)))]
        shelf = story.world(library, story.AREAS[library]["spots"]["library_shelf_east"])
        gather_at(s, story, "library_shelf_east", places)
        s.sound("hero_get_object", 1.2, 0.7, at=0.3)
        s.glow("library_shelf_east", "#e8dcc0", 1.4)
        s.wait(0.4)
        say(s, "Bertram", "Talk", T("Maps of the valley, sir. And one of the house that I have never seen before.",
                                    "Карты долины, сударь. И одна карта дома, которую я раньше не видел.",
                                    "Karten des Tals, mein Herr. Und eine des Hauses, die ich noch nie gesehen habe.",
                                    "Mapas del valle, señor. Y uno de la casa que nunca había visto.",
                                    "Des cartes de la vallée, monsieur. Et une de la maison que je n'ai jamais vue."))
        come_up(s, story, ["Player", "Orrin", "Bertram"], shelf)
        say(s, "Player", "Joy", T("Let's see it in a better light.", "Давайте рассмотрим её при хорошем свете.",
                                  "Sehen wir sie uns bei besserem Licht an.", "Veámoslo con mejor luz.",
                                  "Regardons-la sous un meilleur jour."), seconds=2.2)
        spell(s, story, "library_shelf_east", "CastEasy")
        plot1.clear_of_the_window(s, story, library, [cell for _, (_, cell) in places], (0.8, 0.3))
        s.wait(0.8)
        s.dialog([
            ("Orrin", "Surprise", T("There's a room on it that isn't in the house. Behind this very wall.",
                                    "На ней есть комната, которой нет в доме. Прямо за этой стеной.",
                                    "Darauf ist ein Raum, den es im Haus nicht gibt. Genau hinter dieser Wand.",
                                    "Tiene una habitación que no está en la casa. Justo detrás de esta pared.",
                                    "Il y a une pièce dessus qui n'est pas dans la maison. Juste derrière ce mur."),
             # The room behind the wall is the task of the shelf that moves, whose card shows beside his words.
             [216]),
            ("Bertram", "Surprise", T("A room I have never dusted?", "Комната, где я ни разу не вытирал пыль?",
                                      "Ein Raum, den ich nie abgestaubt habe?", "¿Una habitación a la que nunca le he quitado el polvo?",
                                      "Une pièce que je n'ai jamais époussetée ?")),
        ])
        her_hand(s)
        plot1.closing(s)

    chapter.task(day7, "Books", 213, library, "03_directors_office/library_shelf_west_v1_icon", [
        (T("Sort the poetry shelf", "Разобрать полку со стихами", "Das Gedichtregal ordnen", "Ordenar la estantería de poesía",
           "Ranger l'étagère de poésie"), 1,
         lambda s: old_friends(s)),
        (T("Sort the spell books", "Разобрать книги заклинаний", "Die Zauberbücher ordnen", "Ordenar los libros de hechizos",
           "Ranger les grimoires"), 1,
         lambda s: (book_growls(s), renovation(s, story, "library_shelf_middle", ["Orrin", "Tilly"], [
             ("Orrin", "Talk", T("That is \"Thunder for Beginners\". It does that. Put it back gently.",
                                 "Это «Гром для начинающих», с ним такое бывает. Поставь книгу на место, только бережно.",
                                 "Das ist „Donner für Anfänger“. Das macht es öfter. Stell es vorsichtig zurück.",
                                 "Es «Truenos para principiantes». Lo hace a menudo. Devuélvelo a su sitio con cuidado.",
                                 "C'est « Le Tonnerre pour débutants ». Il fait toujours ça. Remets-le doucement.")),
             ("Tilly", "Surprise", T("Spell books! Real ones! Can I read one? Just one? Just the pictures?",
                                     "Книги заклинаний! Настоящие! Можно одну? Хоть одну? Хоть картинки?",
                                     "Zauberbücher! Echte! Darf ich eins lesen? Nur eins? Nur die Bilder?",
                                     "¡Libros de hechizos! ¡De verdad! ¿Puedo leer uno? ¿Solo uno? ¿Solo los dibujos?",
                                     "Des grimoires ! Des vrais ! Je peux en lire un ? Juste un ? Juste les images ?")),
             ("Orrin", "Joy", T("Start with this one. Chapter one: \"Lights, and how not to set your hat on fire\".",
                                "Начни с этой. Глава первая: «Огоньки, или Как не поджечь себе шляпу».",
                                "Fang mit diesem an. Kapitel eins: „Lichter – oder wie man sich nicht den Hut anzündet“.",
                                "Empieza por este. Capítulo uno: «Luces, y cómo no quemarte el sombrero».",
                                "Commence par celui-ci. Chapitre un : « Les lumières, et comment ne pas brûler son chapeau ».")),
         ], "CastStar", ("Tilly", "Joy", T("I'll read it twice!", "Прочитаю два раза!", "Ich lese es zweimal!",
                                           "¡Lo leeré dos veces!", "Je le lirai deux fois !")),
             after=lost_to_chapter_one,
             # Orrin stands by the poetry as the scene opens, where the nearest cells would send the hero: he keeps his
             # place, she stays where she sorted the poetry rather than stepping up just behind the desk, and Tilly,
             # who calls out from the shelf, waits on its far side, a step out from the wall, in which the cell beside
             # the shelf stands half inside the panelling.
             places=[(library, (-1, -1)), (library, (-1, -3)), (library, (-1, -5))]))),
        (T("Sort the map shelf", "Разобрать полку с картами", "Das Kartenregal ordnen", "Ordenar la estantería de mapas",
           "Ranger l'étagère des cartes"), 1,
         lambda s: map_of_the_house(s)),
    ])

    def spell_goes_wrong(s):
        s.clip("Player", "CharacterCast", {"start": s.time, "end": s.time + 1.0, "castAnimation": 1,
                                           "castType": "CastError"})
        s.sound("hero_talk_joke", 1.4, 0.8)
        # The hero, whom Tilly and the two by the desk held up on her way to the lamp, comes up to it now that Tilly has
        # gone ahead.
        s.arrive("Player", "Tilly", longest=6.0)
        s.spawn("library_lamp", "RainCloud", 4.0)
        s.bubble("Tilly", "Sad", T("Oh no. It's raining. Indoors. On the books.", "Ой. Пошёл дождь. В доме. На книги.",
                                   "Oh nein. Es regnet. Drinnen. Auf die Bücher.", "Oh, no. Está lloviendo. Dentro. Sobre los libros.",
                                   "Oh non. Il pleut. Dedans. Sur les livres."), seconds=3.0)
        s.wait(3.2)
        s.dialog([
            ("Player", "Joy", T("What a lovely little rain cloud, Tilly! Wrong spell, fine cloud. Breathe, and try again.",
                                "Какая славная тучка, Тилли! Заклинание не то, зато тучка что надо. Вдохни и попробуй ещё раз.",
                                "Was für eine hübsche kleine Regenwolke, Tilly! Falscher Zauber, feine Wolke. Tief durchatmen, und noch mal.",
                                "¡Qué nubecita tan bonita, Tilly! El hechizo no era, pero vaya nube. Respira y prueba otra vez.",
                                "Quel joli petit nuage, Tilly ! Mauvais sort, beau nuage. Respire, et recommence.")),
        ])

    def tilly_helps_again(s):
        # Tilly holds up her own wand with the hero's, as chapter two says.
        s.marker("Tilly", "SetTrigger", "WaveWand")
        s.wait(1.0)

    def chapter_three(s):
        say(s, "Tilly", "Surprise", T("What's chapter three?", "А что в третьей главе?", "Und was ist Kapitel drei?",
                                      "¿Y qué hay en el capítulo tres?", "Et c'est quoi, le chapitre trois ?"))
        s.face("Orrin", story.world(library, (-1, -3)))
        say(s, "Orrin", "Surprise", T("Dragons. Chapter three can wait a year or two.", "Драконы. Третья глава подождёт годик-другой.",
                                      "Drachen. Kapitel drei kann noch ein, zwei Jahre warten.",
                                      "Dragones. El capítulo tres puede esperar un año o dos.",
                                      "Les dragons. Le chapitre trois peut attendre un an ou deux."))

    def out_of_the_corner(s, stage):
        # The hero was left by the map shelf, in the corner between its bookcases, where Orrin and Wren stand in her way:
        # Wren goes off to the far end of the room as the scene opens, and lets her out; she waits before the hearth
        # rather than in the corner, which stands in the wall.
        s.send("Wren", library, (-1, -6), at=0.2)
        stage(s)

    def soaked_through(s):
        # Orrin, on his way to the hearth with the book that the rain soaked, reads its title out sadly as the scene
        # opens, while the two come up behind him.
        calls_out(s, "Orrin", "Sad", T("\"Lights, and how not to set your hat on fire.\" Soaked through, poor thing.",
                                       "«Огоньки, или Как не поджечь себе шляпу». Промокла насквозь, бедняжка.",
                                       "„Lichter – oder wie man sich nicht den Hut anzündet“. Völlig durchnässt, das arme Ding.",
                                       "«Luces, y cómo no quemarte el sombrero». Empapado, pobrecito.",
                                       "« Les lumières, et comment ne pas brûler son chapeau ». Trempé, le pauvre."))

    chapter.task(day7, "Spell", 214, library, "03_directors_office/library_lamp_v1_icon", [
        (T("Let Tilly light the lamp", "Пусть Тилли зажжёт лампу", "Tilly die Lampe anzünden lassen",
           "Dejar que Tilly encienda la lámpara", "Laisser Tilly allumer la lampe"), 1,
         lambda s: out_of_the_corner(s, lambda s: renovation(s, story, "library_lamp", ["Tilly"], [
             ("Tilly", "Talk", T("I read chapter one. Twice. Let me do the lamp. Please. A real spell.",
                                 "Я прочитала первую главу. Два раза. Дай мне зажечь лампу. Пожалуйста. Настоящее заклинание.",
                                 "Ich habe Kapitel eins gelesen. Zweimal. Lass mich die Lampe anzünden. Bitte. Mit einem echten Zauber.",
                                 "Me he leído el capítulo uno. Dos veces. Déjame la lámpara. Porfa. Un hechizo de verdad.",
                                 "J'ai lu le chapitre un. Deux fois. Laisse-moi faire la lampe. S'il te plaît. Un vrai sort.")),
         ], "CastLight", ("Tilly", "Surprise", T("I did it! I really did it!", "Получилось! Правда получилось!",
                                                 "Ich hab's geschafft! Wirklich geschafft!", "¡Lo he hecho! ¡De verdad!",
                                                 "J'ai réussi ! J'ai vraiment réussi !")),
                              before=spell_goes_wrong))),
        (T("Light the library fire", "Разжечь камин в библиотеке", "Das Feuer in der Bibliothek anzünden",
           "Encender el fuego de la biblioteca", "Allumer le feu de la bibliothèque"), 1,
         lambda s: (soaked_through(s), renovation(s, story, "library_fireplace", ["Tilly", "Orrin"], [
             ("Tilly", "Sad", T("That was my rain. Sorry, book.", "Это мой дождь. Прости, книжка.", "Das war mein Regen. Entschuldige, Buch.",
                                "Ha sido mi lluvia. Perdona, libro.", "C'était ma pluie. Pardon, livre.")),
             ("Orrin", "Joy", T("Then let us dry it, Tilly. Chapter two is fire.", "Тогда давай её просушим, Тилли. Глава вторая — огонь.",
                                "Dann trocknen wir es eben, Tilly. In Kapitel zwei geht es um Feuer.",
                                "Pues vamos a secarlo, Tilly. El capítulo dos trata del fuego.",
                                "Alors faisons-le sécher, Tilly. Le chapitre deux, c'est le feu.")),
             ("Tilly", "Joy", T("A real fire spell! Hands on the wand, think warm, don't sneeze!",
                                "Настоящее огненное заклинание! Руки на палочку, думать о тёплом, не чихать!",
                                "Ein echter Feuerzauber! Hände an den Zauberstab, warm denken, nicht niesen!",
                                "¡Un hechizo de fuego de verdad! Manos en la varita, pensar en calor, ¡no estornudar!",
                                "Un vrai sort de feu ! Les mains sur la baguette, penser chaud, ne pas éternuer !")),
         ], "CastFire", ("Orrin", "Joy", T("A real witch in the making.", "Растёт настоящая ведьма.",
                                           "Da wächst eine echte Hexe heran.", "Aquí tenemos a una brujita de verdad.",
                                           "Une vraie sorcière en herbe.")), then=tilly_helps_again, after=chapter_three,
                              # The fireplace's far side lies in the wall, where Orrin stood half inside the
                              # panelling, and the cells along the back of the room stand just before the middle shelf
                              # or behind the desk or the easel: the hero stands between the shelves, Orrin nearest the
                              # hearth, so that his bubble rises over it, and Tilly, who comes up from the lamp, on the
                              # floor before them.
                              places=[(library, (-1, -3)), (library, (-2, -5)), (library, (-1, -5))]))),
    ])

    def one_last_fluff(s):
        # Wren gives the cushion a breeze of her own to finish it, and blows Orrin's dent clean out of it.
        s.marker("Wren", "PlayAnimation", "StartWind")
        s.marker("Wren", "PlayAnimation", "EndWind", at=s.time + 1.8)
        s.wait(2.0)
        say(s, "Wren", "Surprise", T("Oh. Now it's Wren-shaped.", "Ой. Теперь вмятина по форме Рен.", "Oh. Jetzt ist er Wren-förmig.",
                                     "Vaya. Ahora tiene forma de Wren.", "Oh. Maintenant, il est en forme de Wren."))
        s.face("Player", story.world(library, story.AREAS[library]["spots"]["library_armchair"]))
        say(s, "Player", "Joy", T("Don't tell Orrin.", "Только Оррину не говори.", "Sag's nicht Orrin.", "No se lo digas a Orrin.",
                                  "Ne le dis pas à Orrin."))

    def follow_the_feathers(s):
        # The trail runs off across the floor, and Tilly is after it before anybody can stop her.
        say(s, "Bertram", "Angry", T("And they lead to the map shelf. Button, you rascal.", "И ведут к полке с картами. Пуговка, негодница.",
                                     "Und sie führen zum Kartenregal. Knopf, du Schlingel.", "Y llevan a la estantería de mapas. Botón, bribón.",
                                     "Et elle mène à l'étagère des cartes. Bouton, petit chenapan."))
        say(s, "Tilly", "Joy", T("Let's follow them!", "Пойдём по следу!", "Folgen wir ihnen!", "¡Sigámoslas!", "Suivons-la !"),
            seconds=1.8)
        s.send("Tilly", library, (-2, -2))
        s.wait(1.0)

    DESK_VIEW = (0.6, -1.0)

    def three_mistakes(s):
        # Orrin is at his old desk before her, hunting through it for ink; she clears it for him, and only then, in its
        # light, do they speak of the letter that brought her here.
        desk = story.world(library, story.AREAS[library]["spots"]["library_desk"])
        # The hero comes in past Orrin's side of the desk: she stands on it, he on the far one; she stands beyond Tilly
        # rather than a step before the desk, where the old photo's easel hid her to the waist, so that Orrin's bubble,
        # which grows up and to the right, covers neither of them.
        places = [("Player", (library, (-2, -6))), ("Orrin", (library, (-3, -3)))]
        gather_at(s, story, "library_desk", places)
        s.sound("object_wooden_crack", 1.0, 0.7, at=0.3)
        s.glow("library_desk", "#c9b89a", 1.4)
        s.wait(0.4)
        say(s, "Orrin", "Surprise", T("Ink, ink... I had a whole pot of it somewhere. Ah. Dry as a biscuit.",
                                      "Чернила, чернила... Где-то была целая чернильница. А. Сухая, как сухарь.",
                                      "Tinte, Tinte... Irgendwo hatte ich doch ein ganzes Fass. Ah. Trocken wie ein Keks.",
                                      "Tinta, tinta... Tenía un tintero entero por aquí. Ah. Seco como una galleta.",
                                      "De l'encre, de l'encre... J'en avais tout un pot quelque part. Ah. Sec comme un biscuit."))
        come_up(s, story, ["Player", "Orrin"], desk)
        say(s, "Player", "Joy", T("Let me clear it for you.", "Давайте я тут всё разберу.", "Lassen Sie mich aufräumen.",
                                  "Deje, que se lo despejo yo.", "Laissez-moi débarrasser tout ça."), seconds=2.2)
        spell(s, story, "library_desk", "CastEasy")
        s.bubble("Orrin", "Joy", T("Now there's light enough for a hundred letters.",
                                   "Теперь света хватит на сотню писем.", "Jetzt reicht das Licht für hundert Briefe.",
                                   "Ahora hay luz para cien cartas.", "Maintenant, il y a assez de lumière pour cent lettres."),
                 seconds=3.0, at=s.time + 0.4)
        s.wait(3.6)
        # On a narrow screen the hero, beyond Tilly, stands where Orrin's portrait shows: the talk of the letter is seen
        # from a little further off, and the view comes back close after it.
        close = plot1.clear_of_the_window(s, story, library, [(-2, -6), (-3, -3)], DESK_VIEW)
        s.dialog([
            ("Orrin", "Sad", T("I wrote you my letter at this desk. By the light of one candle, which was all we had left.",
                               "За этим столом я писал тебе письмо. При одной свече — всё, что у нас оставалось.",
                               "An diesem Tisch habe ich dir meinen Brief geschrieben. Im Schein einer einzigen Kerze, mehr hatten wir nicht mehr.",
                               "En este escritorio te escribí mi carta. A la luz de una vela, la única que nos quedaba.",
                               "C'est à ce bureau que je t'ai écrit ma lettre. À la lueur d'une bougie, la dernière qui nous restait.")),
            ("Player", "Joy", T("\"Come quickly, and bring your wand.\" I read it all the way here. Over and over.",
                                "«Приезжай скорее и не забудь палочку». Я перечитывала его всю дорогу.",
                                "„Komm schnell und bring deinen Zauberstab mit.“ Ich habe ihn den ganzen Weg über gelesen. Immer wieder.",
                                "«Ven pronto y trae tu varita». La leí durante todo el camino. Una y otra vez.",
                                "« Viens vite et apporte ta baguette. » Je l'ai relue pendant tout le voyage. Encore et encore.")),
            ("Orrin", "Surprise", T("Oh dear. Were there many spelling mistakes?", "Ох. И много там было ошибок?",
                                    "Oje. Waren viele Rechtschreibfehler drin?", "Ay, vaya. ¿Tenía muchas faltas de ortografía?",
                                    "Oh là là. Il y avait beaucoup de fautes d'orthographe ?")),
            ("Player", "Joy", T("Three. I loved every one of them.", "Три. И я любила каждую.", "Drei. Ich habe jeden einzelnen geliebt.",
                                "Tres. Y me encantaron todas.", "Trois. Et je les ai toutes adorées.")),
        ])
        s.camera(*close, blend_in=0.8)
        # He turns back to the desk, touched, and covers it as he does everything.
        s.face("Orrin", desk)
        say(s, "Orrin", "Joy", T("Then I shall write you another. With four.", "Тогда я напишу тебе ещё одно. С четырьмя.",
                                 "Dann schreibe ich dir noch einen. Mit vier.", "Pues te escribiré otra. Con cuatro.",
                                 "Alors je t'en écrirai une autre. Avec quatre."))
        plot1.closing(s)

    def dent_of_fifty_years(s):
        # Orrin stands by his reading chair as they come, and has a word for it; Wren mends it, improves on it and blows
        # his dent clean out of it, and he has heard the end of that.
        chair = story.world(library, story.AREAS[library]["spots"]["library_armchair"])
        # Orrin keeps the place he had at his desk, a step from the chair, in sight of it.
        places = [("Player", (library, (-4, 0))), ("Wren", (library, (-3, -1))), ("Orrin", (library, (-3, -3)))]
        gather_at(s, story, "library_armchair", places)
        s.sound("object_wooden_crack", 1.0, 0.7, at=0.3)
        s.wait(0.4)
        say(s, "Orrin", "Joy", T("Careful with it. It creaks when I sit down, and I creak when I get up. We suit each other.",
                                 "Осторожнее с ним. Оно скрипит, когда я сажусь, а я скриплю, когда встаю. Мы друг другу подходим.",
                                 "Vorsicht damit. Er knarrt, wenn ich mich setze, und ich knarre, wenn ich aufstehe. Wir passen zueinander.",
                                 "Cuidado con él. Cruje cuando me siento, y yo crujo cuando me levanto. Estamos hechos el uno para el otro.",
                                 "Doucement avec lui. Il grince quand je m'assieds, et moi quand je me lève. Nous nous entendons bien."))
        come_up(s, story, ["Player", "Wren"], chair)
        s.dialog([
            ("Wren", "Talk", T("This chair has a dent exactly the shape of Orrin.", "В этом кресле вмятина точь-в-точь по форме Оррина.",
                               "Dieser Sessel hat eine Delle genau in Orrins Form.", "Este sillón tiene un hueco con la forma exacta de Orrin.",
                               "Ce fauteuil a un creux exactement de la forme d'Orrin.")),
            ("Player", "Joy", T("He's read in it for fifty years.", "Он читает в нём уже пятьдесят лет.",
                                "Er liest seit fünfzig Jahren darin.", "Lleva cincuenta años leyendo en él.",
                                "Il y lit depuis cinquante ans.")),
        ])
        spell(s, story, "library_armchair", "CastStar")
        s.bubble("Wren", "Joy", T("Still Orrin-shaped. But comfier.", "Всё ещё по форме Оррина. Но мягче.",
                                  "Immer noch Orrin-förmig. Aber bequemer.", "Sigue con forma de Orrin. Pero más cómodo.",
                                  "Toujours en forme d'Orrin. Mais plus confortable."), seconds=2.6, at=s.time + 0.4)
        s.wait(3.2)
        say(s, "Wren", "Joy", T("I could plant something in the dent. A little fern.",
                                "Я бы посадила что-нибудь во вмятину. Маленький папоротник.",
                                "Ich könnte etwas in die Delle pflanzen. Einen kleinen Farn.",
                                "Podría plantar algo en el hueco. Un helecho pequeñito.",
                                "Je pourrais planter quelque chose dans le creux. Une petite fougère."))
        s.face("Player", story.world(*s.places["Wren"]))
        say(s, "Player", "Angry", T("Wren.", "Рен.", "Wren.", "Wren.", "Wren."), seconds=1.4)
        say(s, "Wren", "Joy", T("A very small one!", "Совсем маленький!", "Einen ganz kleinen!", "¡Uno muy pequeñito!",
                                "Une toute petite !"), seconds=1.8)
        one_last_fluff(s)
        # Orrin was there all along.
        say(s, "Orrin", "Surprise", T("Tell Orrin what?", "Что не говорить Оррину?", "Was soll Orrin nicht erfahren?",
                                      "¿Qué no hay que decirle a Orrin?", "Qu'est-ce qu'il ne faut pas dire à Orrin ?"), seconds=2.0)
        s.face("Wren", story.world(library, (-3, -3)))
        say(s, "Wren", "Surprise", T("Nothing! Lovely chair!", "Ничего! Чудесное кресло!", "Nichts! Schöner Sessel!",
                                     "¡Nada! ¡Qué sillón tan bonito!", "Rien ! Joli fauteuil !"), seconds=1.8)
        plot1.closing(s)

    def green_wheels(s):
        # Bertram brings the news from the window as the scene opens, by the hero where the reading chair left her; the
        # view takes in the rug across the room as they go over to it, and closes on them there.
        rug = story.world(library, story.AREAS[library]["spots"]["library_rug"])
        places = [("Player", (library, (-6, -5))), ("Tilly", (library, (-5, -6))), ("Bertram", (library, (-6, -4)))]
        window = [story.world(library, (-4, 0)), story.world(library, (-4, -1))]
        middle = [round((rug[0] + window[0][0]) / 2, 3), round((rug[1] + window[0][1]) / 2, 3)]
        s.camera(middle, story.fitting(44, middle, rug, window), blend_in=1.0, at=0.0)
        s.wait(0.3)
        say(s, "Bertram", "Sad", T("Madam! A carriage with green wheels has stopped at the gate.",
                                   "Сударыня! У ворот остановилась карета с зелёными колёсами.",
                                   "Gnädige Frau! Am Tor hält eine Kutsche mit grünen Rädern.",
                                   "¡Señora! Un carruaje de ruedas verdes se ha parado en la verja.",
                                   "Madame ! Une calèche aux roues vertes s'est arrêtée au portail."))
        # He lets her and Tilly go first, and follows them over.
        set_off(s, places[:2], at=s.time)
        set_off(s, places[2:], at=s.time + 1.6)
        s.wait(0.4)
        # The hero, who stood by him at the window, has her own idea as they go over to the rug.
        say(s, "Player", "Surprise", T("Green? Like the wax on his letters...", "Зелёными? Как сургуч на его письмах...",
                                       "Grün? Wie das Siegel auf seinen Briefen...", "¿Verdes? Como el lacre de sus cartas...",
                                       "Vertes ? Comme la cire de ses lettres..."))
        come_up(s, story, [who for who, _ in places], rug)
        spot_view(s, story, "library_rug", [place for _, place in places], blend_in=1.2, at=s.time)
        s.dialog([
            ("Tilly", "Surprise", T("Is it the dragon?", "Это дракон?", "Ist es der Drache?", "¿Es el dragón?", "C'est le dragon ?")),
            ("Bertram", "Sad", T("Worse, miss. It is Mr Varnish, with a measuring tape. He is measuring our front steps.",
                                 "Хуже, барышня. Это господин Варниш с рулеткой. Он меряет наше крыльцо.",
                                 "Schlimmer, Fräulein. Es ist Herr Varnish, mit einem Maßband. Er misst unsere Eingangsstufen aus.",
                                 "Peor, señorita. Es el señor Varnish, con una cinta métrica. Está midiendo los escalones de la entrada.",
                                 "Pire, mademoiselle. C'est M. Varnish, avec un mètre ruban. Il mesure notre perron.")),
            ("Player", "Angry", T("Let him measure. We've a house to finish. Help me with this rug.",
                                  "Пусть меряет. А нам надо дом доделать. Помогите-ка с ковром.",
                                  "Soll er doch messen. Wir haben noch ein Haus herzurichten. Und jetzt der Teppich!",
                                  "Que mida. Nosotros tenemos una casa que terminar. ¡Y ahora, la alfombra!",
                                  "Qu'il mesure. Nous, on a une maison à finir. Aidez-moi avec ce tapis.")),
        ])
        spell(s, story, "library_rug", "CastEasy")
        s.bubble("Tilly", "Surprise", T("Feathers! A trail of owl feathers, under the rug!",
                                        "Перья! Под ковром дорожка из совиных перьев!",
                                        "Federn! Eine Spur aus Eulenfedern, unter dem Teppich!",
                                        "¡Plumas! ¡Un rastro de plumas de lechuza bajo la alfombra!",
                                        "Des plumes ! Une traînée de plumes de chouette, sous le tapis !"), seconds=3.0,
                 at=s.time + 0.4)
        s.wait(3.6)
        follow_the_feathers(s)
        plot1.closing(s)

    chapter.task(day7, "Corner", 215, library, "03_directors_office/library_desk_v1_icon", [
        (T("Clear the old desk", "Разобрать старый стол", "Den alten Schreibtisch aufräumen",
           "Despejar el viejo escritorio", "Débarrasser le vieux bureau"), 1,
         lambda s: three_mistakes(s)),
        (T("Mend the reading chair", "Починить кресло для чтения", "Den Lesesessel reparieren",
           "Arreglar el sillón de lectura", "Réparer le fauteuil de lecture"), 1,
         lambda s: dent_of_fifty_years(s)),
        (T("Unroll the old rug", "Развернуть старый ковёр", "Den alten Teppich ausrollen",
           "Desenrollar la vieja alfombra", "Dérouler le vieux tapis"), 1,
         lambda s: green_wheels(s)),
    ])

    # The map shelf on the library's left wall, and the cell a little off it where Glimmer flickers: a step before the
    # hero's place on the screen, so that nobody who comes up stands before her, wherever their walks end.
    MAP_SHELF = story.AREAS[library]["spots"]["library_shelf_east"]
    GLIMMER_AT_THE_SHELF = (-2, -2)
    # In the secret room, Glimmer hovers by the right-hand wall beside the hero, off the others' way in, in sight.
    GLIMMER_BY_HER_SOURCE = (-1, -4)

    def shelf_moves(s):
        # The camera goes to the map shelf, which glows, shudders with a crack and slides aside along its wall: the
        # secret opens where the player looks.
        s.camera(story.world(library, MAP_SHELF), story.CLOSE_ZOOM, 2.2, blend_in=0.4, blend_out=0.5)
        s.wait(0.5)
        s.sound("object_wooden_crack", 1.6, 0.9)
        s.camera(story.world(library, MAP_SHELF), story.CLOSE_ZOOM, 1.2, blend_in=0.1, blend_out=0.3, shake=0.3)
        s.glow("library_shelf_east", "#ffd98a", 2.4)
        s.idle("library_shelf_east", "SlideAside")
        s.wait(1.7)
        s.idle("library_shelf_east", "StandAside")
        opens(story, secret, (-2, -2), ("Glimmer", "Joy", T(
            "Here! Here! This way!", "Сюда! Сюда! Вот здесь!", "Hier! Hier! Hier entlang!", "¡Aquí! ¡Aquí! ¡Por aquí!",
            "Ici ! Ici ! Par ici !")),
            # Tilly, who knocked on every shelf for it, has found her secret one.
            back=("Tilly", "Surprise", T("A real secret room! I knew one of you was the secret one!",
                                         "Настоящая секретная комната! Я знала, что кто-то из вас секретный!",
                                         "Ein echtes Geheimzimmer! Ich wusste doch, dass eins von euch das geheime ist!",
                                         "¡Una habitación secreta de verdad! ¡Sabía que una de vosotras era la secreta!",
                                         "Une vraie pièce secrète ! Je savais bien que l'une de vous était la secrète !")))(s)

    def orrin_remembers(s):
        # In the candlelight the room he half knew on the map comes back to Orrin whole, and the hero gives him back his
        # own words.
        chest = story.world(secret, story.AREAS[secret]["spots"]["secret_chest"])
        s.face("Orrin", chest)
        # The view comes in on the two of them while he remembers, and goes back to the room as he jokes. It looks a
        # little above them, so that his long memory, three lines high, has room over his head below the screen's top.
        two = [story.world(*s.places[who]) for who in ("Player", "Orrin")]
        middle = [round((two[0][0] + two[1][0]) / 2, 3), round((two[0][1] + two[1][1]) / 2 + 0.8, 3)]
        s.camera(middle, story.fitting(28, middle, chest, two), 12.0, blend_in=1.2, blend_out=1.2)
        say(s, "Orrin", "Sad", T("So this was the room. I have stood here before, a boy no taller than Tilly.",
                                 "Так вот она, та комната. Я уже стоял здесь мальчишкой, не выше Тилли.",
                                 "Das also war der Raum. Hier habe ich schon gestanden, als Junge, nicht größer als Tilly.",
                                 "Así que era esta habitación. Ya estuve aquí de niño, no más alto que Tilly.",
                                 "C'était donc cette pièce. Je suis déjà venu ici, un garçon pas plus grand que Tilly."))
        say(s, "Orrin", "Sad", T("She said, \"One day this lantern will need you, Orrin.\" And I forgot. All these years, I forgot.",
                                 "Она сказала: «Однажды этот фонарь позовёт тебя, Оррин». А я забыл. Столько лет — и забыл.",
                                 "Sie sagte: „Eines Tages wird diese Laterne dich brauchen, Orrin.“ Und ich habe es vergessen. All die Jahre.",
                                 "Me dijo: «Un día este farol te necesitará, Orrin». Y lo olvidé. Todos estos años, lo olvidé.",
                                 "Elle m'a dit : « Un jour, cette lanterne aura besoin de toi, Orrin. » Et j'ai oublié. Toutes ces années."))
        s.face("Player", story.world(*s.places["Orrin"]))
        say(s, "Player", "Joy", T("Names are slippery things. Stories stay.", "Имена — скользкая штука. А истории остаются.",
                                  "Namen entwischen einem leicht. Geschichten bleiben.", "Los nombres resbalan. Las historias se quedan.",
                                  "Les noms, ça glisse. Les histoires, elles, restent."))
        say(s, "Orrin", "Joy", T("Did I say that? I'm cleverer than I look.", "Это я так сказал? Да я умнее, чем кажусь.",
                                 "Habe ich das gesagt? Ich bin klüger, als ich aussehe.", "¿Eso lo dije yo? Soy más listo de lo que parezco.",
                                 "J'ai dit ça, moi ? Je suis plus malin que je n'en ai l'air."))

    def knock_knock(s):
        # Tilly is knocking on the shelves for the secret one as the scene opens, and Orrin knows what each of them is;
        # Glimmer, who comes in from the greenhouse, flickers at the one that moves.
        places = [("Player", (library, (-2, -1))), ("Orrin", (library, (-1, -3))), ("Tilly", (library, (-3, -1)))]
        spot_view(s, story, "library_shelf_east", [place for _, place in places] + [(library, GLIMMER_AT_THE_SHELF)])
        set_off(s, places)
        s.sound("object_hammer_knock", 1.0, 0.8, at=0.3)
        s.glow("library_shelf_middle", "#c8d0ff", 1.2)
        s.wait(0.4)
        say(s, "Tilly", "Joy", T("Knock, knock. Hello, shelf? Are you the secret one?",
                                 "Тук-тук. Здравствуй, шкаф. Это ты секретный?",
                                 "Klopf, klopf. Hallo, Regal? Bist du das geheime?",
                                 "Toc, toc. Hola, estantería. ¿Eres tú la secreta?",
                                 "Toc, toc. Bonjour, l'étagère. C'est toi, la secrète ?"))
        say(s, "Orrin", "Joy", T("That one is poetry, Tilly. Poetry never keeps a secret. It tells everybody everything.",
                                 "Там стихи, Тилли. Стихи не умеют хранить секреты. Они всем всё рассказывают.",
                                 "Das sind die Gedichte, Tilly. Gedichte behalten nie ein Geheimnis für sich. Sie erzählen allen alles.",
                                 "Esa es la de poesía, Tilly. La poesía nunca guarda secretos. Se lo cuenta todo a todo el mundo.",
                                 "Celle-là, c'est la poésie, Tilly. La poésie ne garde jamais un secret. Elle raconte tout à tout le monde."))
        come_up(s, story, ["Player", "Orrin", "Tilly"], story.world(library, MAP_SHELF))
        # Glimmer comes in from the greenhouse across the room, straight for the map shelf: she sets off as Tilly sees
        # her, a few steps from it, and gathers there while the two talk of her.
        s.send("Glimmer", library, GLIMMER_AT_THE_SHELF, near=2.0)
        say(s, "Tilly", "Surprise", T("Look! Glimmer's coming! She's in a hurry.", "Смотрите! Искорка летит! Как она торопится.",
                                      "Schaut! Da kommt Glimmer! Die hat es aber eilig.", "¡Mirad! ¡Viene Destello! Qué prisa lleva.",
                                      "Regardez ! Voilà Lueur ! Elle est bien pressée."))
        say(s, "Orrin", "Joy", T("She knows this house better than any of us, Tilly.", "Она знает этот дом лучше всех нас, Тилли.",
                                 "Sie kennt dieses Haus besser als wir alle, Tilly.", "Conoce esta casa mejor que nadie, Tilly.",
                                 "Elle connaît cette maison mieux que nous tous, Tilly."))
        # Glimmer has come by now, and flickers at the map shelf, brighter and brighter, her flame burning up tall, until
        # the shelf glows back at her; she settles as they talk it over.
        come_up(s, story, ["Glimmer"], story.world(library, MAP_SHELF), longest=1.5)
        s.costume("Glimmer", "Kindled")
        s.spawn("Glimmer", "GlimmerFlickers", 2.8)
        s.sound("object_magic", 1.2, 0.5, at=s.time + 1.0)
        s.sound("object_magic", 1.4, 0.8, at=s.time + 1.7)
        s.wait(1.6)
        s.glow("library_shelf_east", "#ffd98a", 2.0)
        s.wait(1.4)
        s.costume("Glimmer", "Everyday")
        s.dialog([
            ("Player", "Talk", T("All right, little light, I can take a hint. This shelf wants a push.",
                                 "Ладно, огонёк, намёк понят. Этот шкаф надо толкнуть.",
                                 "Schon gut, kleines Licht, ich hab's verstanden. Dieses Regal will geschoben werden.",
                                 "Vale, lucecita, ya lo he pillado. A esta estantería hay que empujarla.",
                                 "D'accord, petite lumière, j'ai compris. Cette étagère veut qu'on la pousse.")),
            ("Orrin", "Surprise", T("All together, then. One, two, three!", "Тогда все вместе. Раз, два, три!",
                                    "Dann alle zusammen. Eins, zwei, drei!",
                                    "Todos juntos, entonces. ¡A la una, a las dos y a las tres!",
                                    "Tous ensemble, alors. Un, deux, trois !")),
        ])
        shelf_moves(s)
        plot1.closing(s)

    def four_times(s):
        # Wren and Bertram, sent ahead to the room behind the shelf, are already in its dark as the others come in; the
        # candles bring it back, and with them the great lantern and what Orrin had forgotten of it.
        places = [("Player", (secret, (-3, 0))), ("Tilly", (secret, (-2, -1))), ("Orrin", (secret, (-1, -1))),
                  ("Bertram", (secret, (-4, -2))), ("Wren", (secret, (-4, -4)))]
        spot_view(s, story, "secret_candles", [place for _, place in places])
        set_off(s, places + [("Glimmer", (secret, GLIMMER_BY_HER_SOURCE))])
        s.sound("object_wooden_crack", 1.0, 0.8, at=0.3)
        s.wait(0.4)
        say(s, "Wren", "Sad", T("Ow. That crate again. That's three times.", "Ай. Опять этот ящик. Уже третий раз.",
                                "Au. Schon wieder diese Kiste. Das dritte Mal.", "¡Ay! Otra vez la caja. Ya van tres.",
                                "Aïe. Encore cette caisse. Ça fait trois fois."))
        say(s, "Bertram", "Talk", T("Four, miss. I have been counting.", "Четвёртый, барышня. Я считаю.",
                                    "Viermal, Fräulein. Ich zähle mit.", "Cuatro, señorita. Las llevo contadas.",
                                    "Quatre, mademoiselle. Je compte."), seconds=2.4)
        say(s, "Wren", "Angry", T("I'm sure it moves when nobody's looking.", "По-моему, он переползает, когда никто не смотрит.",
                                  "Ich glaube, die rückt weiter, wenn keiner hinsieht.", "Yo creo que se mueve cuando nadie mira.",
                                  "Je suis sûre qu'elle bouge quand personne ne regarde."))
        come_up(s, story, ["Player", "Tilly", "Orrin"], story.world(secret, story.AREAS[secret]["spots"]["secret_candles"]))
        say(s, "Tilly", "Surprise", T("It's the dark, Wren, not the crate. Candles, please? Now?",
                                      "Это всё темнота, Рен, а не ящик. Зажжём свечи? Прямо сейчас?",
                                      "Das liegt am Dunkeln, Wren, nicht an der Kiste. Machen wir Kerzen an? Jetzt gleich?",
                                      "La culpa es de la oscuridad, Wren, no de la caja. ¿Velas, por favor? ¿Ya?",
                                      "C'est le noir, Wren, pas la caisse. Des bougies, s'il te plaît ? Tout de suite ?"))
        spell(s, story, "secret_candles", "CastFire")
        # The room has had no light for sixty years: it is dark round them until the candles are lit.
        s.clip(secret, "MapBrightness", {"start": 0.0, "end": s.time + 0.6, "blendIn": 0.6, "blendOut": 1.6,
                                         "brightness": 0.6})
        s.bubble("Orrin", "Surprise", T("The great lantern... it's still here.", "Великий фонарь... он всё ещё здесь.",
                                        "Die große Laterne... sie ist noch da.", "El gran farol... sigue aquí.",
                                        "La grande lanterne... elle est toujours là."), seconds=2.8, at=s.time + 0.4)
        s.wait(3.4)
        orrin_remembers(s)
        plot1.closing(s)

    chapter.task(day7, "Secret", 216, library, "chapter1/task_door", [
        (T("Find the shelf that moves", "Найти шкаф, который двигается", "Das Regal finden, das sich bewegt",
           "Hallar la estantería que se mueve", "Trouver l'étagère qui bouge"), 1,
         lambda s: knock_knock(s)),
        (T("Light the hidden candles", "Зажечь спрятанные свечи", "Die versteckten Kerzen anzünden",
           "Encender las velas escondidas", "Allumer les bougies cachées"), 1,
         # Glimmer, who called them through the shelf, flies on ahead into the room, to the place where she waits for
         # her great lantern to be lit.
         lambda s: four_times(s)),
    ])

    def the_hoard(s):
        # Button comes down beside Bertram rather than just behind him, where he would seem to sit on his head.
        # The crates spill over as the owl lands by them: spoons and keys tumble out and glint on the floor.
        s.walk("owl", secret, (-4, -1))
        s.spawn("secret_crates", "SpoonSpill", 3.4)
        s.sound("hero_get_object", 1.5, 0.8)
        s.wait(1.2)
        s.bubble("Bertram", "Surprise", T("Spoons. Forty spoons. And every key of the house. And... the statue's nose?",
                                          "Ложки. Сорок ложек. И все ключи от дома. И... нос статуи?",
                                          "Löffel. Vierzig Löffel. Und alle Schlüssel des Hauses. Und... die Nase der Statue?",
                                          "Cucharillas. Cuarenta cucharillas. Y todas las llaves de la casa. ¿Y... la nariz de la estatua?",
                                          "Des cuillères. Quarante cuillères. Et toutes les clés de la maison. Et... le nez de la statue ?"),
                 seconds=3.4)
        s.wait(3.6)
        s.bubble("owl", "Joy", T("Hoo!", "Угу!", "Huhu!", "¡Uh-uh!", "Hou !"), seconds=1.6)
        s.wait(1.6)
        say(s, "Wren", "Joy", T("He wasn't stealing them, Bertram. He was saving them up.",
                                "Она их не воровала, Бертрам. Она их берегла.",
                                "Er hat sie nicht gestohlen, Bertram. Er hat sie aufgehoben.",
                                "No las robaba, Bertram. Las estaba ahorrando.",
                                "Il ne les volait pas, Bertram. Il les mettait de côté."))

    def the_deed(s):
        s.flag("LumenfoldDeedFound")
        s.sound("hero_get_object", 1.5, 0.9)
        s.dialog([
            ("Orrin", "Surprise", T("A deed, in the old lady's hand: \"Lumenfold belongs to whoever keeps its light. It shall "
                                    "never be sold.\"",
                                    "Дарственная, рукой старой хозяйки: «Люменфолд принадлежит тому, кто хранит его свет. "
                                    "Его никогда нельзя продать».",
                                    "Eine Urkunde, eigenhändig von der alten Dame: „Lumenfold gehört dem, der sein Licht hütet. "
                                    "Es darf niemals verkauft werden.“",
                                    "Una escritura, de puño y letra de la señora: «Lumenfold pertenece a quien cuide su luz. "
                                    "Nunca podrá venderse».",
                                    "Un acte, de la main de la vieille dame : « Lumenfold appartient à qui garde sa lumière. "
                                    "Il ne sera jamais vendu. »")),
            ("Player", "Joy", T("Button, you wonderful thief. You kept it safe all this time.",
                                "Пуговка, чудесная ты воришка. Ты всё это время её берегла.",
                                "Knopf, du wunderbarer Dieb. Du hast sie die ganze Zeit sicher aufbewahrt.",
                                "Botón, ladronzuelo maravilloso. La has guardado todo este tiempo.",
                                "Bouton, espèce de merveilleux voleur. Tu l'as gardé bien à l'abri tout ce temps.")),
        ])
        # The thief takes the praise as his due, and Bertram forgives him nearly everything.
        say(s, "owl", "Joy", T("Hoo!", "Угу!", "Huhu!", "¡Uh-uh!", "Hou !"), seconds=1.6)
        s.face("Bertram", story.world(secret, (-4, -1)))
        say(s, "Bertram", "Joy", T("I shall never scold him again, madam. Except about the spoons.",
                                   "Больше никогда не буду её ругать, сударыня. Разве что за ложки.",
                                   "Ich werde ihn nie wieder schelten, gnädige Frau. Höchstens wegen der Löffel.",
                                   "No volveré a regañarle nunca, señora. Salvo por las cucharillas.",
                                   "Je ne le gronderai plus jamais, madame. Sauf pour les cuillères."))

    # The great lantern's party, facing the player from the open floor before it, each a step at most from where they
    # stood at the shelf: the hero on the right, so that her bubble covers nobody, Wren and little Tilly in front,
    # Orrin and Bertram behind, none before the lantern nor in another's line, all between the dialog's two faces at
    # 4:3, and Glimmer flying in front of them all, in sight, to speak up as it is lit. Wren stands before the crates
    # on the open floor, a step from where she stood for the hoard, and Tilly, who comes in last along the room's front,
    # on the first free cell of her way, so that she never stops before another on it. Nobody changes places for the
    # talk at the end: one who walks to a cell that another is leaving stops on the way, in front of someone or behind
    # Glimmer.
    heart_cells = {"Player": (-1, -3), "Orrin": (-1, -1), "Bertram": (-2, -1), "Wren": (-3, -3), "Tilly": (-2, -3)}
    heart_places = [(secret, heart_cells[who]) for who in ("Player", "Orrin", "Bertram", "Wren", "Tilly")]

    def glimmer_to_her_source(s):
        s.send("Glimmer", secret, GLIMMER_BY_HER_SOURCE, at=0.2)

    def best_robe(s):
        # Orrin will not light the great lantern in his everyday robe: he changes into his starry one for it.
        s.bubble("Orrin", "Joy", T("One moment. A night like this calls for my starry robe.",
                                   "Минутку. Для такой ночи нужна моя звёздная мантия.",
                                   "Einen Augenblick. Eine solche Nacht verlangt nach meinem Sternenmantel.",
                                   "Un momento. Una noche así pide mi túnica de estrellas.",
                                   "Un instant. Une nuit pareille mérite ma robe étoilée."), seconds=2.8)
        s.wait(1.4)
        s.burst("Orrin")
        s.sound("object_magic", 1.4, 0.7)
        s.wait(0.5)
        s.costume("Orrin", "Starry")
        s.wait(1.4)
        s.bubble("Tilly", "Surprise", T("You sparkle!", "Вы сверкаете!", "Du funkelst ja!", "¡Qué brillo, maestro!", "Tu scintilles !"),
                 seconds=2.0)
        s.wait(2.2)

    # The party before the great lantern at the story's end: where they stood as it was lit.
    finale_party = [(who, heart_cells[who]) for who in ("Player", "Tilly", "Wren", "Orrin", "Bertram")]
    # Near enough for their faces to read, and still the whole party and the lantern above them in view at 4:3: the
    # view centres between the party's two ends and puts the front row's feet just above the dialog window.
    party_x = [story.world(secret, cell)[0] for cell in heart_cells.values()]
    finale_view = [round((min(party_x) + max(party_x)) / 2, 3), round(story.world(secret, (-2, -3))[1] + 0.65, 3)]
    finale_zoom = 35
    # The last talk has the dialog's bars at top and bottom: the view looks a little wider and higher, so that the
    # great lantern shows whole below the top bar and the front row's feet still stand above the dialog window.
    talk_view = [finale_view[0], round(finale_view[1] + 0.3, 3)]
    talk_zoom = 40

    def finale(s):
        s.burst("secret_chest", at=max(0.0, s.time - 2.0))
        s.brightness(secret, 1.3, 3.0)
        s.sound("object_firework", 2.0, 0.9)
        s.wait(1.0)
        # The hero came to the manor at dusk; with its light whole again she puts on her dusk cape, and keeps it.
        s.burst("Player")
        s.sound("object_magic", 1.4, 0.7)
        s.wait(0.5)
        s.costume("Player", "Dusk")
        s.wait(0.9)
        # The view draws back to the whole party as she changes, and stands still before the scene waits on them to
        # step up: a walk that holds the scene holds a glide where it is.
        stepping_up = s.time - 1.0
        for who, cell in finale_party:
            s.walk(who, secret, cell)
        s.wait(1.2)
        s.arrive(*[who for who, _ in finale_party[1:]], longest=6.0)
        gathered = s.time
        s.dialog([
            ("Orrin", "Joy", T("The manor's heart is beating again. Feel it? Every window in the valley is glowing.",
                               "Сердце усадьбы снова бьётся. Чувствуешь? Светится каждое окно в долине.",
                               "Das Herz des Herrenhauses schlägt wieder. Spürst du es? Jedes Fenster im Tal leuchtet.",
                               "El corazón de la mansión vuelve a latir. ¿Lo notas? Brillan todas las ventanas del valle.",
                               "Le cœur du manoir bat à nouveau. Tu le sens ? Chaque fenêtre de la vallée brille.")),
            ("Wren", "Joy", T("Inhabited and lit. I'd like to see him argue with that.", "Обитаема и освещена. Пусть попробует поспорить.",
                              "Bewohnt und beleuchtet. Da soll er mal was dagegen sagen!",
                              "Habitada e iluminada. A ver qué dice a eso.", "Habité et éclairé. Qu'il vienne donc dire le contraire !")),
        ])
        s.letter("letter_varnish_leaves", T(
            "To the lady of Lumenfold. I came with my measuring tape to count your steps, and stayed in my carriage to "
            "watch your windows light up, one by one. I have read the deed. I have torn up the bill of sale. Please keep "
            "the pen.",
            "Хозяйке Люменфолда. Я приехал с рулеткой мерить ваше крыльцо, а остался сидеть в карете и смотреть, как одно "
            "за другим загораются ваши окна. Дарственную я прочёл. Купчую разорвал. Ручку оставьте себе.",
            "An die Herrin von Lumenfold. Ich kam mit meinem Maßband, um Ihre Stufen auszumessen, und blieb in meiner "
            "Kutsche sitzen, um zuzusehen, wie Ihre Fenster eines nach dem anderen hell wurden. Ich habe die Urkunde "
            "gelesen. Den Kaufvertrag habe ich zerrissen. Behalten Sie den Füller.",
            "A la señora de Lumenfold. Vine con mi cinta métrica a medir sus escalones y me quedé en el carruaje viendo "
            "cómo se encendían sus ventanas, una tras otra. He leído la escritura. He roto el contrato de venta. Quédese "
            "la pluma.",
            "À la dame de Lumenfold. Je suis venu avec mon mètre ruban mesurer votre perron, et je suis resté dans ma "
            "calèche à regarder vos fenêtres s'allumer, l'une après l'autre. J'ai lu l'acte de propriété. J'ai déchiré "
            "le contrat de vente. Gardez la plume."),
            T("The last green seal", "Последняя печать", "Das letzte grüne Siegel", "El último sello verde",
              "Le dernier sceau vert"), T("S. Varnish", "С. Варниш", "S. Varnish", "S. Varnish", "S. Varnish"))
        # Bertram's pond, which was never to blame, has the last word on the story's tears.
        s.dialog([
            ("Bertram", "Sad", T("I am not crying, madam. It is the pond.", "Я не плачу, сударыня. Это пруд.",
                                 "Ich weine nicht, gnädige Frau. Das ist der Teich.", "No estoy llorando, señora. Es el estanque.",
                                 "Je ne pleure pas, madame. C'est l'étang.")),
            ("Tilly", "Surprise", T("Bertram, there's no pond in here.", "Бертрам, тут же нет пруда.",
                                    "Bertram, hier drin gibt es doch gar keinen Teich.", "Bertram, aquí dentro no hay ningún estanque.",
                                    "Bertram, il n'y a pas d'étang ici.")),
            ("Bertram", "Joy", T("Then I am crying, miss. A little. Tea, anyone?", "Тогда плачу, барышня. Самую малость. Кому чаю?",
                                 "Dann weine ich eben, kleines Fräulein. Ein bisschen. Möchte jemand Tee?",
                                 "Entonces sí lloro, señorita. Un poquito. ¿Alguien quiere té?",
                                 "Alors je pleure, mademoiselle. Un peu. Du thé, quelqu'un ?")),
        ])
        s.flag("LumenfoldSaved")
        s.camera(talk_view, talk_zoom, s.time - stepping_up, blend_in=1.0, blend_out=1.0, at=stepping_up)
        # The chapter's last piece rises over the lit house and ends with the hero's last words: the story closes on
        # them, not on the party standing about.
        home = 3.0
        s.music("chapter_end_music", 8.9, at=s.time + 2.1)
        # Every window in the valley glows, as Orrin said: each part of the manor that the view goes to lights up as
        # it comes.
        for area, cell in ((hall, (-3, -3)), ("01_Area", (-4, -4))):
            s.camera(story.world(area, cell), story.WIDE_ZOOM, 3.0, blend_in=1.0, blend_out=1.0)
            s.brightness(area, 1.25, 3.0)
            s.sound("house_windows_light", 3.0, 0.7, at=s.time + 0.4)
            s.wait(3.0)
        # The view holds on them to the scene's end, and glides back to the map the moment her words have gone.
        s.camera(finale_view, finale_zoom, blend_in=1.0, blend_out=1.0)
        s.wait(1.0)
        # Her words stay up until the view draws back: the story's last moment is never the party standing mute.
        s.bubble("Player", "Joy", T("Welcome home, everyone.", "Добро пожаловать домой, друзья.", "Willkommen zu Hause, ihr alle.",
                                    "Bienvenidos a casa, amigos.", "Bienvenue chez nous, tout le monde."),
                 seconds=home + 0.2 + plot1.LAST_WORDS_CLEAR + 0.3)
        s.wait(home + 0.2)

    def button_what_have_you(s):
        # The owl's crates rattle as the scene opens, with the owl on guard beside them; once they are mended, they
        # spill what is in them, and Bertram finds what lies under it all.
        crates = story.world(secret, story.AREAS[secret]["spots"]["secret_crates"])
        places = [("Player", (secret, (-4, -4))), ("Bertram", (secret, (-4, -2))), ("Wren", (secret, (-3, -4)))]
        gather_at(s, story, "secret_crates", places)
        s.sound("object_wooden_crack", 1.2, 0.8, at=0.3)
        s.glow("secret_crates", "#d8c8a8", 1.4)
        s.wait(0.4)
        say(s, "Bertram", "Angry", T("Button. What have you got in there?", "Пуговка. Что это у тебя там?",
                                     "Knopf. Was hast du da drin?", "Botón. ¿Qué tienes ahí dentro?",
                                     "Bouton. Qu'est-ce que tu caches là-dedans ?"), seconds=2.4)
        say(s, "owl", "Joy", T("Hoo?", "Угу?", "Huh-huu?", "¿Uh-uh?", "Hou ?"), seconds=1.6)
        say(s, "Bertram", "Angry", T("Don't you \"hoo\" me, Button.", "Не «угукай» мне тут, Пуговка.",
                                     "Komm mir nicht mit „Huh-huu“, Knopf.", "A mí no me vengas con «uh-uh», Botón.",
                                     "Pas de « hou » avec moi, Bouton."), seconds=2.4)
        come_up(s, story, ["Player", "Bertram", "Wren"], crates)
        say(s, "Wren", "Surprise", T("These crates are full of... everything that ever went missing!",
                                     "Эти ящики полны... всего, что когда-либо пропадало!",
                                     "Diese Kisten sind voll mit... allem, was je verschwunden ist!",
                                     "Estas cajas están llenas de... ¡todo lo que se ha perdido alguna vez!",
                                     "Ces caisses sont pleines de... tout ce qui a disparu un jour !"))
        spell(s, story, "secret_crates", "CastEasy")
        s.wait(0.4)
        the_hoard(s)
        # He has a look at what lies under the spoons, and lifts the next stage's find into the light: a roll of paper
        # rises out of the crates and stays there, in sight, until the scene is over (its show lasts so long).
        s.face("Bertram", crates)
        s.spawn("secret_crates", "DeedInTheHoard", 5.6)
        s.sound("hero_get_object", 1.2, 0.7, at=s.time + 0.4)
        s.wait(0.8)
        say(s, "Bertram", "Surprise", T("And under them, madam... a roll of paper. With a red ribbon.",
                                        "А под ними, сударыня... свиток. С красной лентой.",
                                        "Und darunter, gnädige Frau... eine Papierrolle. Mit einem roten Band.",
                                        "Y debajo, señora... un rollo de papel. Con una cinta roja.",
                                        "Et dessous, madame... un rouleau de papier. Avec un ruban rouge."))
        plot1.closing(s)

    def under_forty_spoons(s):
        # Orrin has the roll in his hands as the scene opens, and knows the knot on it; the hero gives it the shelf it
        # was meant for, and he reads it out: the deed. He turns then to what is left to do.
        places = [("Player", (secret, (-1, -3))), ("Orrin", (secret, (-1, -1))), ("Bertram", (secret, (-4, -2)))]
        shelf = story.world(secret, story.AREAS[secret]["spots"]["secret_shelf"])
        gather_at(s, story, "secret_shelf", places)
        s.sound("hero_get_object", 1.2, 0.8, at=0.3)
        s.wait(0.4)
        say(s, "Orrin", "Surprise", T("A red ribbon... I know this knot. She tied it, the old lady.",
                                      "Красная лента... Я знаю этот узел. Его завязывала старая хозяйка.",
                                      "Ein rotes Band... Diesen Knoten kenne ich. Den hat die alte Dame gebunden.",
                                      "Una cinta roja... Conozco este nudo. Lo ató la señora.",
                                      "Un ruban rouge... Je connais ce nœud. C'est la vieille dame qui l'a fait."))
        say(s, "Bertram", "Talk", T("Under forty spoons, sir. It could hardly have been kept safer.",
                                    "Под сорока ложками, сударь. Надёжнее и не спрячешь.",
                                    "Unter vierzig Löffeln, mein Herr. Sicherer hätte man es kaum verwahren können.",
                                    "Bajo cuarenta cucharillas, señor. Mejor guardado, imposible.",
                                    "Sous quarante cuillères, monsieur. On ne pouvait guère le garder plus à l'abri."))
        come_up(s, story, ["Player", "Orrin", "Bertram"], shelf)
        spell(s, story, "secret_shelf", "CastStar")
        s.wait(0.6)
        the_deed(s)
        # The deed is safe; the great lantern stands dark before them, the one thing left to do.
        s.face("Orrin", story.world(secret, story.AREAS[secret]["spots"]["secret_chest"]))
        say(s, "Orrin", "Joy", T("Then only one thing is left, my dear. Her great lantern.",
                                 "Тогда осталось только одно, дорогая. Её великий фонарь.",
                                 "Dann bleibt nur noch eins, meine Liebe. Ihre große Laterne.",
                                 "Entonces solo queda una cosa, querida. Su gran farol.",
                                 "Alors il ne reste qu'une chose, ma chère. Sa grande lanterne."))
        plot1.closing(s)

    chapter.task(day7, "Heart", 217, secret, "07_secret_room/secret_chest_v1_icon", [
        (T("Open the owl's hoard", "Открыть совиный клад", "Den Schatz der Eule öffnen", "Abrir el tesoro de la lechuza",
           "Ouvrir le trésor de la chouette"), 1,
         lambda s: button_what_have_you(s)),
        (T("Search the secret shelf", "Обыскать тайную полку", "Das geheime Regal durchsuchen",
           "Registrar la estantería secreta", "Fouiller l'étagère secrète"), 1,
         lambda s: under_forty_spoons(s)),
        (T("Relight the manor's heart", "Зажечь сердце усадьбы", "Das Herz des Hauses wieder entzünden",
           "Reavivar el corazón de la mansión", "Rallumer le cœur du manoir"), 3,
         # Glimmer, who waits where Wren is to stand, sets off for her source as the scene opens, before Wren comes up:
         # a figure that stands on another's place holds her up a step short of it, in front of Tilly.
         lambda s: (glimmer_to_her_source(s), renovation(s, story, "secret_chest", ["Orrin", "Bertram", "Wren", "Tilly"], [
             ("Orrin", "Talk", T("This is it, [Player]. Glimmer's source. The great lantern. Light it, and the house is whole.",
                                 "Вот он, [Player]. Источник Искорки. Великий фонарь. Зажги его — и дом снова станет целым.",
                                 "Das ist sie, [Player]. Glimmers Quelle. Die große Laterne. Zünde sie an, und das Haus ist wieder ganz.",
                                 "Aquí está, [Player]. La fuente de Destello. El gran farol. Enciéndelo y la casa estará completa.",
                                 "La voilà, [Player]. La source de Lueur. La grande lanterne. Allume-la, et la maison sera entière.")),
             ("Tilly", "Joy", T("Can we all do it? Together?", "А можно всем вместе?", "Dürfen wir alle mitmachen? Alle zusammen?",
                                "¿Podemos hacerlo todos? ¿Juntos?", "On peut tous le faire ? Ensemble ?")),
             ("Player", "Joy", T("That's the only way it works.", "Иначе и не получится.", "Anders geht es gar nicht.",
                                 "Solo así puede funcionar.", "C'est la seule façon d'y arriver.")),
         ], "RainbowCast", ("Glimmer", "Joy", T("I'm so bright!", "Я такая яркая!", "Ich bin so hell!", "¡Qué brillante estoy!",
                                                "Je brille tellement !")), then=best_robe, after=finale,
             places=heart_places, in_sight={},
             during=lambda s: s.arrive("Glimmer", longest=plot1.COMING_UP)))),
    ])
    chapter.link(day7, ("Books", "Spell"), ("Books", "Corner"), ("Spell", "Secret"), ("Corner", "Secret"),
                 ("Secret", "Heart"))

    chapter.rewards = [("Coins", 1000), ("InfinityLives", 2), ("Booster2", 3), ("Booster3", 3)]
    # After the chapter's window the story ends on its card in the dark, before the map comes back lit.
    chapter.label("story_end_title_heading", T("The End", "Конец", "Ende", "Fin", "Fin"))
    chapter.label("story_end_title", T(
        "And ever since, the lanterns of Lumenfold have stayed lit all night long.",
        "И с тех пор фонари Люменфолда горят всю ночь до утра.",
        "Und seitdem brennen die Laternen von Lumenfold jede Nacht bis zum Morgen.",
        "Y desde entonces, los faroles de Lumenfold brillan toda la noche.",
        "Et depuis, les lanternes de Lumenfold restent allumées toute la nuit."))
    chapter.label("chapter2FinishText", T(
        "The whole manor shines at last. Lumenfold is a home again!",
        "Наконец вся усадьба сияет. Люменфолд снова стал домом!",
        "Endlich erstrahlt das ganze Herrenhaus. Lumenfold ist wieder ein Zuhause!",
        "Por fin brilla toda la mansión. ¡Lumenfold vuelve a ser un hogar!",
        "Le manoir tout entier brille enfin. Lumenfold est de nouveau un foyer !"))
