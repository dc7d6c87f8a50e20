"""Build targets of the levels. The atlas of a setting is built with its maps, because it holds their washes."""
from levels import checks, level_file, screen
from levels.battle import battle_keys
from levels.layout import Layout
from levels.picture import draw_map, write_previews
from levels.places import dress
from levels.source import SourceError, read_maps
from pipeline import contact, images
from pipeline.formats import texture_files, write_setting_atlas
from pipeline.paths import ASSETS
from pipeline.target import target
from terrain.settings import SETTINGS, load_stock

SHEET_ZOOM = 0.27
TEXTURE_BUDGET_MIB = 36


def _refuse(source, faults):
    if faults := list(faults):
        raise SourceError("\n".join(f"{source.id}: {fault}" for fault in faults))


def build_level(job, layout, stock, battle):
    """Writes a level's files; gives its wash and its picture."""
    source = layout.source
    _refuse(source, checks.layout_faults(layout))
    site = dress(layout, stock)
    wash = site.wash.sprite()
    sprites = stock.sprites() | {level_file.wash_name(source): wash}
    level = level_file.layout_keys(layout) | battle | level_file.drawing_keys(site)
    _refuse(source, checks.scenery_faults(layout, level, sprites))
    picture = draw_map(level, sprites)
    level_file.write_level(source, level)
    base_column = screen.to_pixels(layout.bases()[0][0])[0]
    write_previews(picture, ASSETS / source.folder, bool(source.challenge), (base_column + picture.width / 2) / 2)
    picture.convert("RGB").save(job.sheet_path(source.id), compress_level=1)
    return wash, images.scaled(picture, SHEET_ZOOM)


@target(
    "maps",
    sources=["kit", "terrain", "levels/*.py", "levels/places", "levels/maps"],
    outputs=[
        *(
            file
            for setting in SETTINGS.values()
            for file in (*texture_files(setting.prefix, "webp"), f"{setting.prefix}.xml", f"{setting.prefix}.json")
        ),
        "levels*/leveldescriptor.json",
        "levels*/*/preview*.jpg",
    ],
)
def maps(job):
    """Both terrain atlases, and the level file and previews of every map."""
    layouts = [Layout(source) for source in read_maps()]
    battles = battle_keys(layouts)
    pictures = {}
    for name, setting in SETTINGS.items():
        stock = load_stock(job, setting)
        sprites = stock.sprites()
        contact.write_contact_sheet(
            job.sheet_path(name),
            {key: sprite.image for key, sprite in sprites.items()},
            background=tuple((stock.ground_colour() * 255).astype(int)),
            width=2400,
        )
        own = [layout for layout in layouts if layout.source.setting is setting]
        built = job.map(name, lambda layout: build_level(job, layout, stock, battles[layout.source.id]), own)
        for layout, (wash, picture) in zip(own, built):
            sprites[level_file.wash_name(layout.source)] = wash
            pictures[layout.source.id] = picture
        width, height = write_setting_atlas(setting.prefix, sprites).size
        memory = width * height * 4 / 2**20
        job.log(f"{name}: {width} x {height} pixels, {memory:.1f} MiB of texture memory")
        if memory > TEXTURE_BUDGET_MIB:
            raise ValueError(f"the {name} atlas takes more than {TEXTURE_BUDGET_MIB} MiB")
    level_file.write_descriptors([layout.source for layout in layouts])
    contact.write_contact_sheet(
        job.sheet_path("maps"), {each.source.id: pictures[each.source.id] for each in layouts}, width=1900
    )


# It does not need "maps": the level files are committed, so tuning a battle takes a moment and no Blender.
@target("battles", sources=["levels/*.py", "levels/maps", "levels/battles"], outputs=["levels*/*/data.json"])
def battles(job):
    """Writes briefings, roads, wave markers, money, unlocks and waves into the existing level files."""
    layouts = [Layout(source) for source in read_maps()]
    keys = battle_keys(layouts)
    for layout in layouts:
        source = layout.source
        level_file.write_level(source, level_file.read_level(source) | level_file.layout_keys(layout) | keys[source.id])
