"""What is said on the radio, by chatter code. The speakers of a code take its lines in turn.

The game rests a recording for two minutes, so the frequent codes have the most lines. Codes are named after the
event that plays them; the "helicopter" selection and attack are the jet's, and the "bomber" selection the battery's.
"""

from dataclasses import dataclass
from pathlib import Path

from pipeline.paths import ASSETS

from .speakers import BATTERY, COMMAND, GUNSHIP, JET, SQUAD, Speaker

# fmt: off
SCRIPT: dict[str, tuple[tuple[Speaker, ...], list[str]]] = {
    "wave": (COMMAND, [
        "The enemy is on the move.", "All stations, here they come.", "New contacts on the road.",
        "Enemy approaching. Stand ready.", "Enemy contact on the main road.", "Here comes another wave.",
        "Enemy forces are advancing.", "All teams, prepare for contact."]),
    "select": (SQUAD, [
        "Go ahead, command.", "Standing by.", "Ready for orders.", "We are listening.", "Loud and clear.",
        "What do you need?", "Yes, commander?", "Holding position."]),
    "deploy": (SQUAD, [
        "We are in position.", "We are setting up.", "Ready for action.", "Watching the road.", "Position is secure.",
        "This area is covered.", "Team is on the ground.", "Reporting for duty."]),
    "death": (SQUAD, [
        "Man down! Man down!", "We need a medic!", "We have lost the position!", "They broke through our cover!",
        "We can not hold them!", "We have wounded here!"]),
    "retreat": (SQUAD, ["Falling back.", "Understood. Moving out.", "Leaving the position.", "Returning to base."]),
    "kill_common": (SQUAD, [
        "Target down.", "That is a hit.", "I got another one.", "Target destroyed.", "One less to worry about.",
        "Enemy is down.", "Looking for the next one.", "That was a good shot."]),
    "kill_infantry": (SQUAD, [
        "Soldier down.", "Enemy soldier is down.", "One less on foot.", "That is one soldier less.",
        "He is out of the fight."]),
    "kill_vehicle": (SQUAD, [
        "Vehicle destroyed.", "Their armor is burning.", "That one is not moving.", "That one is out of action.",
        "We stopped their vehicle."]),
    "kill_truck": (SQUAD, ["Transport destroyed.", "Their truck is on fire.", "That truck is finished."]),
    "kill_by_rocket": (SQUAD, [
        "That was a perfect shot.", "The rocket found them.", "Loading another rocket.", "Right on the mark."]),
    "kill_by_artillery": (SQUAD, ["Rounds on target.", "Good effect on target.", "That one landed well."]),
    "spot_common": (SQUAD, [
        "We have contact.", "Enemy in sight.", "Something is moving out there.", "We have company.",
        "Eyes on target.", "Here they come."]),
    "spot_infantry": (SQUAD, [
        "Infantry on the road.", "Soldiers moving in.", "Enemy troops ahead.", "They have people on the ground.",
        "I see enemy soldiers."]),
    "spot_sniper": (SQUAD, ["Sniper! Get down!", "Enemy sniper in the open.", "Watch out for that sniper."]),
    "spot_jeep": (SQUAD, ["Light vehicle, coming fast.", "They have a gun on that truck.", "Fast vehicle ahead."]),
    "spot_jeepbs": (SQUAD, ["That truck is full of soldiers.", "They have troops in the back."]),
    "spot_tank": (SQUAD, ["Enemy tank ahead!", "Heavy armor on the road.", "There is a tank coming!"]),
    "mark_rpk": (SQUAD, ["Machine gunner marked.", "Heavy weapon in the open."]),
    "mark_ak47": (SQUAD, ["I have the rifle man marked.", "Marking the one with the rifle."]),
    "mark_infantry": (SQUAD, ["Marking their infantry.", "Soldiers marked. Open fire.", "Troops are marked."]),
    "mark_vehicle": (SQUAD, ["Vehicle is marked.", "Laser on the vehicle.", "You have a clear shot."]),
    "helicopter_select": (JET, ["Falcon here. Give me a target.", "Air support is ready.", "Show me the road."]),
    "helicopter_attack": (JET, ["Beginning the attack.", "Coming in low. Heads down.", "Falcon is on the way."]),
    "bomber_kill": (JET, ["Good hits. Returning to base.", "Air strike on target."]),
    "bomber_kill_infantry": (JET, ["Their troops are down.", "Good hits on the infantry."]),
    "bomber_kill_vehicle": (JET, ["I see vehicles burning.", "Their armor is destroyed."]),
    "bomber_select": (BATTERY, ["Artillery standing by.", "Where do you want it?", "Battery ready to fire."]),
    "helicopter_kill": (GUNSHIP, ["Coming around for another.", "Mission complete."]),
    "helicopter_kill_infantry": (GUNSHIP, ["Ground troops are down.", "Clearing out their infantry."]),
    "helicopter_kill_vehicle": (GUNSHIP, ["Vehicle burning below.", "Enemy vehicle destroyed."]),
}
# fmt: on


@dataclass(frozen=True)
class Line:
    symbol: str
    speaker: Speaker
    text: str

    @property
    def file(self) -> Path:
        return ASSETS / "sound" / "radio" / f"{self.symbol}.mp3"


LINES = [
    Line(f"{code}_{index + 1:02}", speakers[index % len(speakers)], text)
    for code, (speakers, texts) in SCRIPT.items()
    for index, text in enumerate(texts)
]
