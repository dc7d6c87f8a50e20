"""Run with: cd art && /usr/bin/python3 -m unittest levels.test_checks"""

import json
import unittest
from dataclasses import replace

import numpy as np
from PIL import Image

from levels import checks, level_file, screen
from levels.layout import Layout
from levels.picture import draw_roads
from levels.source import read_maps
from pipeline.sprite import Sprite
from terrain.roads import road_sprites

MAPS = {source.id: source for source in read_maps()}
FIRST = MAPS["level001"]


class ChecksTest(unittest.TestCase):
    def test_faulty_layouts_are_refused(self):
        cases = {
            "no piece fits": {"roads": {"MAIN": [(-7, 1), (-4, 1), (-4, 3), (4, 3)]}},
            "location 0 is off a 4:3 screen": {"locations": [(-7, 4)]},
            "location 0 is under the HUD": {"locations": [(-7.9, -0.8)]},
            "location 0 is under the new-enemy tips at 8:5": {"locations": [(-7, 2.25)]},
            "road MAIN enters under the new-enemy tips at 8:5": {"roads": {"MAIN": FIRST.roads["MAIN"][1:]}},
            "from the road": {"locations": [(0.5, 1)]},
            "overlap": {"locations": [(-1.25, 1), (-1.25, 1.5)]},
            "the base is off": {"roads": {"MAIN": [(-7, 3), (7, 3)]}},
        }
        for complaint, change in cases.items():
            with self.subTest(complaint):
                self.assertIn(complaint, "\n".join(checks.layout_faults(Layout(replace(FIRST, **change)))))

    def test_level_files_show_each_wave_marker_in_full(self):
        for source in MAPS.values():
            with self.subTest(source.id):
                layout = Layout(source)
                paths = level_file.read_level(source)["paths"]
                spots = {road.name: (path["spot"]["x"], path["spot"]["y"]) for road, path in zip(layout.roads, paths)}
                self.assertEqual(list(checks.marker_faults(spots)), [])
                self.assertEqual(paths, level_file.layout_keys(layout)["paths"])

    def test_shipped_level_files_keep_their_places_clear_of_the_hud(self):
        shipped = level_file.shipped_levels()
        self.assertEqual(len(shipped), 18)
        for name, level in shipped.items():
            with self.subTest(name):
                self.assertEqual(list(checks.placement_faults(level_file.ShippedLayout(level))), [])

    def test_a_shipped_level_file_with_a_place_under_the_hud_is_refused(self):
        first = level_file.shipped_levels()["level001"]
        cases = {
            "location 0 is under the HUD": ("locations", 0, (-38.57, 36.1)),
            "location 0 is under the new-enemy tips at 8:5": ("locations", 0, (-43.07, 12.56)),
            "the base is off": ("warningZones", 0, (56, 0)),
        }
        for complaint, (key, index, (x, y)) in cases.items():
            with self.subTest(complaint):
                level = json.loads(json.dumps(first))
                level[key][index]["position"] = {"x": x, "y": y}
                faults = "\n".join(checks.placement_faults(level_file.ShippedLayout(level)))
                self.assertIn(complaint, faults)
        level = json.loads(json.dumps(first))
        level["paths"][0]["spot"] = {"x": -38.57, "y": 36.1, "w": 0}
        faults = "\n".join(checks.placement_faults(level_file.ShippedLayout(level)))
        self.assertIn("the wave marker of road MAIN is under", faults)

    def test_roads_come_into_sight_clear_of_the_hud(self):
        for source in MAPS.values():
            with self.subTest(source.id):
                self.assertEqual(list(checks.entry_faults(Layout(source))), [])

    def test_only_raised_scenery_hides_a_lane(self):
        layout = Layout(FIRST)
        x, y = screen.to_pixels(layout.roads[0].samples()[200]).astype(int)
        sprites = {"rock": Sprite(Image.new("RGBA", (8, 8), "grey"), (4, 4))}
        for layer, faults in ((0, []), (1, ["scenery hides lane MAIN_00"])):
            level = {"buildings": [], "decorations": [{"name": "rock", "x": x, "y": y, "layer": layer}]}
            self.assertEqual(list(checks.scenery_faults(layout, level, sprites)), faults)

    def test_paths_lie_on_unbroken_drawn_road(self):
        sprites = road_sprites("road", FIRST.setting.palette)
        for source in MAPS.values():
            with self.subTest(source.id):
                layout = Layout(replace(source, road_style="road"))
                alpha = np.asarray(draw_roads(level_file.road_keys(layout), sprites).getchannel("A"))
                pixels = screen.to_pixels(np.concatenate([road.samples() for road in layout.roads]))
                x, y = pixels[((pixels >= 0) & (pixels < screen.MAP_SIZE)).all(axis=1)].astype(int).T
                self.assertGreater(alpha[y, x].min(), 250)
