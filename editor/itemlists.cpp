// Item texts built from (name, blanks, code) tables so the padding is counted, not typed.
#include "itemlists.h"

namespace torvekmain {
namespace {

struct PaddedEntry {
  const char* name;
  int blanks;
  const char* code;
};

const PaddedEntry wheelStyles[] = {
    {"Courchelle", 3, ""},
    {"AMZ, Leprechaun, Lightning, Piranha", 3, ""},
    {"Royale, Sovereign, 420LG Wagon", 3, ""},
    {"Strider, Pickup, Bushmaster, Clydesdale", 0, ""},
    {"Manta, Jackrabbit, Palamino", 3, ""},
    {"Street Van", 3, ""},
    {"Rattler Taladega, Pony SS", 3, ""},
    {"Coupe (blue rims)", 3, ""},
    {"Royale Police Cruiser", 3, ""},
    {"Cavera", 0, ""},
    {"Coupe (red rims)", 0, ""},
    {"Moth Truck, School Bus Back", 0, ""},
    {"Moth Truck, School Bus Front", 0, ""},
    {"Army Tank Treads Front", 0, ""},
    {"Army Tank Treads Back", 1, ""},
    {"Armadillo Feet", 1, ""},
    {"Police Tank Treads", 1, ""},
    {"Tractor Front", 0, ""},
    {"Tractor Back", 0, ""},
};

const PaddedEntry paints[] = {
    {"420LG Wagon brown", 37, "vikea1.vtf"},
    {"420LG Wagon gold", 40, "vikea2.vtf"},
    {"420LG Wagon powder blue", 31, "vikea3.vtf"},
    {"AMZ blue", 59, "ambamz1.vtf"},
    {"AMZ red/white/blue", 38, "ambamz2.vtf"},
    {"AMZ white", 57, "ambamz3.vtf"},
    {"Armadillo grey", 49, "dillo1.vtf"},
    {"Bushmaster camoflage", 33, "goon1.vtf"},
    {"Bushmaster postal", 42, "goon2.vtf"},
    {"Bushmaster thing", 46, "goon3.vtf"},
    {"Cavera bondo & primer", 31, "cameo1.vtf"},
    {"Cavera red", 55, "cameo2.vtf"},
    {"Cavera yellow", 49, "cameo3.vtf"},
    {"Clydesdale grey", 44, "clydsdl1.vtf"},
    {"Clydesdale white/green", 29, "clydsdl3.vtf"},
    {"Clydesdale white/red", 34, "clydsdl2.vtf"},
    {"Cobra camoflage", 56, "ugcobra1.vtf"},
    {"Coupe black", 52, "coupe2.vtf"},
    {"Coupe blue", 54, "coupe1.vtf"},
    {"Coupe red", 57, "coupe3.vtf"},
    {"Courchelle avacado", 37, "corchel2.vtf"},
    {"Courchelle devil", 45, "corchel3.vtf"},
    {"Courchelle gold", 46, "corchel1.vtf"},
    {"Howitzer grey", 52, "howitzr1.vtf"},
    {"Huey Helicopter black", 41, "huey1.vtf"},
    {"Huey helicopter police", 41, "huey2.vtf"},
    {"Jackrabbit Banshee black/red", 30, "jrabbit1.vtf"},
    {"Jackrabbit Banshee teal/white", 29, "jrabbit3.vtf"},
    {"Jackrabbit Banshee yellow/red", 27, "jrabbit2.vtf"},
    {"Leprechaun black", 45, "leprecn2.vtf"},
    {"Leprechaun blue", 47, "leprecn3.vtf"},
    {"Leprechaun brown/white", 32, "leprecn1.vtf"},
    {"Lightning blue/white", 41, "lightng2.vtf"},
    {"Lightning brown", 50, "lightng1.vtf"},
    {"Lightning teal", 54, "lightng3.vtf"},
    {"Manta black/red", 47, "manta3.vtf"},
    {"Manta blue/white", 46, "manta2.vtf"},
    {"Manta dark green", 45, "manta1.vtf"},
    {"Milk Truck blue/milk", 40, "milktrk1.vtf"},
    {"Milk Truck red/sincere", 35, "milktrk2.vtf"},
    {"Moth Truck blue", 48, "marx2.vtf"},
    {"Moth Truck red", 50, "marx1.vtf"},
    {"Moth Truck white", 47, "marx3.vtf"},
    {"Palamino orange/white", 33, "palamno2.vtf"},
    {"Palamino red/white", 41, "palamno1.vtf"},
    {"Palamino yellow/black", 34, "palamno3.vtf"},
    {"Pickup blue", 55, "stag3.vtf"},
    {"Pickup green", 52, "stag2.vtf"},
    {"Pickup red", 57, "stag1.vtf"},
    {"Piranha black/checkers", 31, "piranha3.vtf"},
    {"Piranha blue/white", 42, "piranha2.vtf"},
    {"Piranha orange/black", 36, "piranha1.vtf"},
    {"Pony SS black flames", 35, "pony2.vtf"},
    {"Pony SS green", 49, "pony1.vtf"},
    {"Pony SS grey", 51, "pony3.vtf"},
    {"Rattler Taladega black/yellow", 22, "rattler2.vtf"},
    {"Rattler Taladega blue", 35, "rattler1.vtf"},
    {"Rattler Taladega red/black", 24, "rattler3.vtf"},
    {"Royale black", 52, "royale1.vtf"},
    {"Royale blue", 54, "royale3.vtf"},
    {"Royale burgundy", 44, "royale2.vtf"},
    {"Royale Police Cruiser New Mexico", 18, "police2.vtf"},
    {"Royale Police Cruiser sheriff", 23, "police1.vtf"},
    {"Royale Police Cruiser Texas", 22, "police3.vtf"},
    {"School Bus yellow", 41, "bus1.vtf"},
    {"Skeeter's Van olive drab", 29, "sktvan1.vtf"},
    {"Sovereign gold", 47, "sovergn2.vtf"},
    {"Sovereign maroon", 41, "sovergn3.vtf"},
    {"Sovereign silver", 45, "sovergn1.vtf"},
    {"Street Van orange", 43, "stvan2.vtf"},
    {"Street Van police", 45, "stvan3.vtf"},
    {"Street Van yellow", 44, "stvan1.vtf"},
    {"Strider desert fox", 45, "stryder3.vtf"},
    {"Strider orange", 50, "stryder1.vtf"},
    {"Strider rising sun", 46, "stryder2.vtf"},
    {"Tank camoflage", 46, "tank1.vtf"},
    {"Tank police", 55, "tank2.vtf"},
    {"Tractor red", 56, "tractor1.vtf"},
    {"Turret grey", 62, "turret1.vtf"},
};

const PaddedEntry weapons[] = {
    {"7.62mm Machine Gun", 31, "gmheavy"},
    {"7.62mm Turret", 43, "tmheavy"},
    {"30cal Machine Gun", 32, "gmlight"},
    {"30cal Turret", 44, "tmlight"},
    {"50cal Machine Gun", 26, "gmmedium"},
    {"50cal Turret", 37, "tmmedium"},
    {"45cal Automatic", 28, "gh45"},
    {"Napalm Hose", 34, "gfheavy"},
    {"Napalm Hose Turret", 36, "tfheavy"},
    {"Flamethrower", 33, "gflight"},
    {"Flamethrower Turret", 39, "tflight"},
    {"Gas Launcher", 34, "gfmedium"},
    {"Gas Launcher Turret", 32, "tfmedium"},
    {"Pyro-Tomic", 37, "gfpyro"},
    {"Pyro-Tomic Turret", 39, "tfpyro"},
    {"30mm Cannon", 33, "gcheavy"},
    {"30mm Cannon Turret", 34, "tcheavy"},
    {"20mm Cannon", 32, "gclight"},
    {"20mm Cannon Turret", 38, "tclight"},
    {"25mm Cannon", 32, "gcmedium"},
    {"25mm Cannon Turret", 31, "tcmedium"},
    {"HADES Cannon", 39, "gchades"},
    {"HADES Cannon Turret", 26, "tchades"},
    {"FireRite Rocket", 40, "gdumb"},
    {"FireRite R. Turret", 38, "tdumb"},
    {"Cherub Missile", 35, "gscherub"},
    {"Cherub M. Turret", 39, "tscherub"},
    {"DrRadar Missile", 34, "gsradar"},
    {"DrRadar M. Turret", 40, "tsradar"},
    {"AIM-Nein Missile", 33, "gsheat"},
    {"AIM-Nein M. Turret", 31, "tsheat"},
    {"Oil Slick", 48, "goilslck"},
    {"Blox Dropper", 37, "gblox"},
    {"Land Mines", 39, "glandmin"},
    {"Fire Dropper", 37, "gfirdrop"},
    {"Car-E-Racer", 38, "gceracer"},
    {"Cluster Bomb", 37, "gcluster"},
    {"EZKill Mortar", 50, "gezkill"},
    {"HE Mortar", 40, "ggrenade"},
    {"WP Mortar", 40, "gwhiteph"},
    {"Camo Tank Turrent", 32, "gtktank"},
    {"Black Tank Turrent", 31, "gtptank"},
    {"Howitzer", 41, "tthowitz"},
};


// The paint file field is 12 characters: the file name filled up with "*".
constexpr std::size_t PaintFieldWidth = 12;

std::string Padded(const PaddedEntry& e) { return e.name + std::string(static_cast<std::size_t>(e.blanks), ' '); }

// Each item begins with its index as two digits (all lists here have ten items or fewer).
std::vector<std::string> CodedList(const std::vector<std::string>& names, const std::string& separator = " - ") {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string item{'0', static_cast<char>('0' + i)};
    item += separator;
    item += names[i];
    items.push_back(item);
  }
  return items;
}

}  // namespace

std::vector<std::string> EngineItems() {
  return CodedList({"261ci 6 cyl", "305ci V-8", "432ci SHO V-8", "595ci V-10"});
}

std::vector<std::string> ShocksItems() { return CodedList({"Stock", "Sway Bars", "Coil Overs", "EtherX Rally"}); }

std::vector<std::string> BrakesItems() {
  return CodedList({"4-Wheel Drum", "Disc & Drum", "4-Wheel Disc", "Aircraft Brx"});
}

std::vector<std::string> SpecialItems(const std::string& separator) {
  return CodedList({"None", "Radar Jammer", "NitrousOxide", "Blower", "X-Aust Brake", "Structo Bmpr", "Curb Feelers",
                    "Mud Flaps", "Heated Seats", "Cup Holders"},
                   separator);
}

std::vector<std::string> WheelStyleItems() {
  std::vector<std::string> items;
  for (const auto& e : wheelStyles) items.push_back(Padded(e));
  return items;
}

std::vector<std::string> PaintItems() {
  std::vector<std::string> items;
  for (const auto& e : paints) {
    const std::string file = e.code;
    items.push_back(Padded(e) + "*" + file + std::string(PaintFieldWidth - file.size(), '*'));
  }
  return items;
}

std::vector<std::string> WeaponItems() {
  std::vector<std::string> items;
  for (const auto& e : weapons) items.push_back(Padded(e) + "*" + e.code);
  return items;
}

std::string ShownEntryText(const std::string& itemText) {
  std::string shown = itemText.substr(0, itemText.find('*'));
  shown.erase(shown.find_last_not_of(' ') + 1);
  return shown;
}

}  // namespace torvekmain
