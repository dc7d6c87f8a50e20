"""The vocabulary of a map's `places`. Each is a function of the site, its points and its options."""
from levels.places import army, country, industry, nature, settlements
from levels.places.backdrop import cover_ground, fill_gaps, shape_land, wear_roads
from levels.site import Site
from levels.source import SourceError

PLACES = {
    place.__name__: place
    for place in (
        nature.woods,
        nature.scrub,
        nature.cliffs,
        nature.rocks,
        nature.hill,
        nature.dunes,
        nature.pond,
        nature.river,
        nature.wadi,
        country.fields,
        country.orchard,
        country.pasture,
        country.hedge,
        country.roadside,
        country.trail,
        country.logging,
        settlements.village,
        settlements.market,
        settlements.farm,
        settlements.ruins,
        settlements.landmark,
        settlements.line,
        industry.depot,
        industry.tank_farm,
        industry.oilfield,
        industry.airfield,
        industry.poles,
        army.camp,
        army.checkpoint,
        army.battlefield,
    )
}


def dress(layout, stock):
    """Places are built in the order written, and earlier ones get the ground they want."""
    site = Site(layout, stock)
    shape_land(site)
    army.emplacements(site)
    for position, direction in layout.bases():
        army.base(site, position, direction)
    army.entries(site)
    for line in layout.source.places:
        name, *words = line.words
        site.reseed(f"{name}{line.points}")
        try:
            PLACES[name](site, line.points, *words, **line.options)
        except (KeyError, TypeError) as error:
            raise SourceError(f"{layout.source.id}: cannot build {line}: {error!r}") from error
    site.reseed("cover")
    wear_roads(site)
    fill_gaps(site)
    cover_ground(site)
    return site
