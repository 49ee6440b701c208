#!/usr/bin/env python3
"""Writes the default navigation databases under kit/Resources/ from the tables below.

The tables are authored by hand from general public knowledge (published airport reference
points, elevations, runway headings, lengths and widths, navaid frequencies and idents of
southern California; an invented set for Mars). Positions are rounded and approximate: they
serve flying in the simulator, not navigation. Run from the repository root:
    python3 tools/navdata_author/author_navdata.py
"""
import math
import os
import struct

FT_PER_DEG_EARTH = 364567.2  # feet in one degree of latitude on the Earth (60 nm)
# One degree scales with the planet's radius, as the simulator's degree length does.
FT_PER_DEG_MARS = FT_PER_DEG_EARTH * 3396200.0 / 6378145.0
FT_PER_DEG_LAT = FT_PER_DEG_EARTH  # the planet being written; set by main()

# Runway: (centre lat, centre lon, first designator, true heading of the first end,
#          length ft, width ft, surface code 1 asphalt 2 concrete 3 grass 12 lakebed, lights code)
# A lights code holds three digits per runway end (first end x 1000 + second end): hundreds 1 to 4,
# tens 1 to 6, units 1 to 8, each the entry of a list in the airport editor plus one. Written in
# that form, as the editor's runway fields pack it, so that showing a runway there changes
# nothing: a digit out of its range reads as some kind of light all the same (a 0 as the kind
# of a 2) and the editor packs that kind back with its own digit.
# Airport: id, name, elevation ft, tower, runways, frequencies (10 kHz units), ILS list
# ILS: (designator of the landing end, frequency 10 kHz, ident)
EARTH_AIRPORTS = [
    ("KSBD", "San Bernardino Intl", 1159, 1,
     [(34.0954, -117.2350, "06x", 71.6, 10001, 200, 2, 322322)],
     {50: (12480, "SBD ATIS"), 53: (12160, "SBD Ground"), 54: (12460, "SBD Tower"),
      55: (12510, "SoCal Approach")},
     [("06x", 10935, "I-SBD")]),
    ("KEDW", "Edwards AFB", 2302, 1,
     [(34.9054, -117.8839, "04R", 52.4, 15024, 300, 2, 322322),
      (34.9010, -117.8712, "04L", 52.4, 12000, 200, 2, 222222),
      (34.9394, -117.8290, "17x", 182.0, 39000, 300, 12, 222222),
      (34.9350, -117.8142, "18x", 192.0, 24000, 300, 12, 222222),
      (34.9280, -117.8380, "05x", 62.0, 27000, 300, 12, 222222),
      (34.9330, -117.8300, "06x", 72.0, 15000, 300, 12, 222222),
      (34.9370, -117.8220, "07x", 82.0, 15000, 300, 12, 222222),
      (34.9260, -117.8170, "15x", 162.0, 15000, 300, 12, 222222)],
     {50: (13335, "EDW ATIS"), 53: (12155, "EDW Ground"), 54: (12010, "EDW Tower"),
      55: (12615, "Joshua Approach")},
     [("04R", 10970, "I-EDW")]),
    ("KLAX", "Los Angeles Intl", 128, 1,
     [(33.9497, -118.4019, "06L", 82.9, 8926, 150, 1, 322322),
      (33.9468, -118.4006, "06R", 82.9, 10885, 150, 2, 322322),
      (33.9375, -118.4152, "07L", 82.9, 12923, 150, 2, 322322),
      (33.9346, -118.4082, "07R", 82.9, 11095, 200, 2, 322322)],
     {50: (13380, "LAX ATIS"), 53: (12175, "LAX Ground"), 54: (13390, "LAX Tower"),
      55: (12480, "SoCal Approach"), 56: (12515, "SoCal Departure")},
     [("24R", 10850, "I-LAX"), ("24L", 10870, "I-OSS"), ("25L", 10990, "I-HQB"),
      ("25R", 11110, "I-CFN")]),
    ("KONT", "Ontario Intl", 944, 1,
     [(34.0570, -117.6010, "08L", 82.0, 12197, 150, 2, 322322),
      (34.0530, -117.5985, "08R", 82.0, 10200, 150, 2, 322322)],
     {50: (12460, "ONT ATIS"), 53: (12160, "ONT Ground"), 54: (12060, "ONT Tower")},
     [("26L", 10970, "I-ONT"), ("26R", 11190, "I-QNT")]),
    ("KRAL", "Riverside Muni", 819, 1,
     [(33.9519, -117.4451, "09x", 103.0, 5401, 100, 1, 222222),
      (33.9530, -117.4420, "16x", 173.0, 2851, 48, 1, 222222)],
     {53: (12130, "RAL Ground"), 54: (12100, "RAL Tower")},
     [("09x", 10830, "I-RAL")]),
    ("KRIV", "March ARB", 1536, 1,
     [(33.8807, -117.2595, "14x", 137.0, 13300, 200, 2, 322322)],
     {54: (12070, "March Tower")},
     [("32x", 10930, "I-RIV")]),
    ("KPSP", "Palm Springs Intl", 477, 1,
     [(33.8297, -116.5067, "13R", 140.0, 10000, 150, 1, 322322),
      (33.8267, -116.5120, "13L", 140.0, 4952, 75, 1, 222222)],
     {50: (12465, "PSP ATIS"), 53: (12190, "PSP Ground"), 54: (11980, "PSP Tower")},
     [("31L", 10990, "I-PSP")]),
    ("KBUR", "Bob Hope", 778, 1,
     [(34.2007, -118.3585, "08x", 87.0, 6886, 150, 1, 322322),
      (34.1985, -118.3570, "15x", 162.0, 5802, 150, 1, 222222)],
     {53: (12840, "BUR Ground"), 54: (11870, "BUR Tower")},
     [("08x", 11030, "I-BUR")]),
    ("KVNY", "Van Nuys", 802, 1,
     [(34.2098, -118.4899, "16R", 173.0, 8001, 150, 1, 322322),
      (34.2090, -118.4870, "16L", 173.0, 4011, 75, 1, 222222)],
     {53: (12540, "VNY Ground"), 54: (11930, "VNY Tower")},
     [("16R", 11130, "I-VNY")]),
    ("KLGB", "Long Beach", 60, 1,
     [(33.8177, -118.1516, "12x", 132.0, 10000, 200, 1, 322322),
      (33.8150, -118.1430, "07L", 82.0, 6192, 150, 1, 222222),
      (33.8120, -118.1440, "07R", 82.0, 5421, 150, 1, 222222)],
     {53: (13325, "LGB Ground"), 54: (11940, "LGB Tower")},
     [("30x", 11030, "I-LGB")]),
    ("KSNA", "John Wayne Orange County", 56, 1,
     [(33.6757, -117.8682, "02L", 32.0, 5700, 150, 1, 322322),
      (33.6760, -117.8640, "02R", 32.0, 2887, 75, 1, 222222)],
     {53: (12000, "SNA Ground"), 54: (12680, "SNA Tower")},
     [("20R", 11170, "I-SNA")]),
    ("KSAN", "San Diego Intl", 17, 1,
     [(32.7336, -117.1897, "09x", 102.0, 9401, 200, 1, 322322)],
     {53: (12390, "SAN Ground"), 54: (11815, "SAN Tower")},
     [("27x", 11090, "I-SAN")]),
    ("KNKX", "Miramar MCAS", 477, 1,
     [(32.8700, -117.1426, "06L", 73.0, 12000, 200, 2, 322322),
      (32.8660, -117.1440, "06R", 73.0, 8000, 200, 2, 222222)],
     {54: (13515, "Miramar Tower")},
     [("24R", 11110, "I-NKX")]),
    ("KPMD", "Palmdale USAF Plant 42", 2543, 1,
     [(34.6294, -118.0846, "04x", 52.0, 12002, 150, 2, 322322),
      (34.6250, -118.0790, "07x", 82.0, 12001, 200, 2, 322322)],
     {54: (12070, "Palmdale Tower")},
     [("25x", 10990, "I-PMD")]),
    ("KWJF", "General William J Fox Airfield", 2351, 1,
     [(34.7411, -118.2189, "06x", 72.0, 7201, 150, 1, 222222)],
     {54: (12060, "Fox Tower")}, []),
    ("KPOC", "Brackett Field", 1011, 1,
     [(34.0916, -117.7818, "08R", 82.0, 4839, 75, 1, 222222),
      (34.0930, -117.7830, "08L", 82.0, 3661, 75, 1, 222222)],
     {54: (12000, "Brackett Tower")}, []),
    ("KCNO", "Chino", 650, 1,
     [(33.9747, -117.6366, "08R", 82.0, 7000, 150, 1, 222222),
      (33.9770, -117.6380, "08L", 82.0, 4919, 150, 1, 222222),
      (33.9760, -117.6300, "03x", 43.0, 4858, 150, 1, 222222)],
     {54: (11850, "Chino Tower")},
     [("26R", 11190, "I-CNO")]),
    ("KFUL", "Fullerton Muni", 96, 1,
     [(33.8720, -117.9798, "06x", 72.0, 3121, 75, 1, 222222)],
     {54: (11910, "Fullerton Tower")}, []),
    ("KTOA", "Zamperini Field", 103, 1,
     [(33.8034, -118.3396, "11L", 120.0, 5000, 150, 1, 222222),
      (33.8050, -118.3410, "11R", 120.0, 3000, 75, 1, 222222)],
     {54: (12400, "Torrance Tower")}, []),
    ("KSMO", "Santa Monica Muni", 177, 1,
     [(34.0158, -118.4513, "03x", 43.0, 3500, 150, 1, 222222)],
     {54: (12030, "Santa Monica Tower")}, []),
    ("KHHR", "Jack Northrop Field Hawthorne Muni", 66, 1,
     [(33.9228, -118.3352, "07x", 82.0, 4956, 100, 1, 222222)],
     {54: (12110, "Hawthorne Tower")}, []),
    ("KEMT", "San Gabriel Valley", 296, 1,
     [(34.0861, -118.0349, "01x", 12.0, 3995, 75, 1, 222222)],
     {54: (12190, "El Monte Tower")}, []),
    ("KAVX", "Catalina", 1602, 0,
     [(33.4049, -118.4158, "04x", 52.0, 3000, 100, 1, 222222)],
     {51: (12270, "Catalina Unicom")}, []),
    ("KTRM", "Jacqueline Cochran Regional", -115, 0,
     [(33.6267, -116.1597, "17x", 182.0, 8500, 150, 1, 222222),
      (33.6300, -116.1620, "12x", 132.0, 4995, 100, 1, 222222)],
     {51: (12270, "Thermal Unicom")}, []),
    ("KHMT", "Hemet-Ryan", 1515, 0,
     [(33.7340, -117.0226, "05x", 62.0, 4314, 100, 1, 222222)],
     {51: (12300, "Hemet Unicom")}, []),
    ("L35", "Big Bear City", 6752, 0,
     [(34.2637, -116.8560, "08x", 92.0, 5850, 75, 1, 222222)],
     {51: (12270, "Big Bear Unicom")}, []),
    ("KAPV", "Apple Valley", 3062, 0,
     [(34.5753, -117.1861, "18x", 192.0, 6498, 150, 1, 222222),
      (34.5760, -117.1830, "08x", 92.0, 4099, 60, 1, 222222)],
     {51: (12270, "Apple Valley Unicom")}, []),
    ("KVCV", "Southern California Logistics", 2885, 1,
     [(34.5975, -117.3830, "17x", 182.0, 15050, 150, 2, 322322),
      (34.5930, -117.3790, "03x", 43.0, 9138, 150, 1, 222222)],
     {54: (12425, "Victorville Tower")},
     [("17x", 10950, "I-VCV")]),
    ("KDAG", "Barstow-Daggett", 1930, 0,
     [(34.8537, -116.7868, "08x", 92.0, 5123, 100, 1, 222222),
      (34.8550, -116.7840, "04x", 52.0, 6400, 150, 1, 222222)],
     {51: (12280, "Daggett Unicom")}, []),
    ("KBNG", "Banning Muni", 2222, 0,
     [(33.9231, -116.8506, "08x", 92.0, 4955, 100, 1, 222222)],
     {51: (12270, "Banning Unicom")}, []),
    ("KCRQ", "McClellan-Palomar", 331, 1,
     [(33.1283, -117.2801, "06x", 72.0, 4897, 150, 1, 222222)],
     {54: (11860, "Palomar Tower")},
     [("24x", 10830, "I-CRQ")]),
    ("KOXR", "Oxnard", 45, 1,
     [(34.2008, -119.2072, "07x", 82.0, 5953, 150, 1, 222222)],
     {54: (11885, "Oxnard Tower")},
     [("25x", 10970, "I-OXR")]),
    ("KCMA", "Camarillo", 77, 1,
     [(34.2137, -119.0943, "08x", 92.0, 6013, 150, 1, 222222)],
     {54: (12880, "Camarillo Tower")}, []),
    ("KSBA", "Santa Barbara Muni", 13, 1,
     [(34.4262, -119.8404, "07x", 82.0, 6052, 150, 1, 322322)],
     {54: (11970, "Santa Barbara Tower")},
     [("07x", 11030, "I-SBA")]),
    ("KWHP", "Whiteman", 1003, 1,
     [(34.2593, -118.4134, "12x", 132.0, 4120, 75, 1, 222222)],
     {54: (13500, "Whiteman Tower")}, []),
    ("KCCB", "Cable", 1444, 0,
     [(34.1116, -117.6878, "06x", 72.0, 3864, 75, 1, 222222)],
     {51: (12300, "Cable Unicom")}, []),
    ("KF70", "French Valley", 1350, 0,
     [(33.5742, -117.1285, "18x", 192.0, 6000, 75, 1, 222222)],
     {51: (12270, "French Valley Unicom")}, []),
    ("KRNM", "Ramona", 1395, 1,
     [(33.0392, -116.9154, "09x", 102.0, 5001, 150, 1, 222222)],
     {54: (11490, "Ramona Tower")}, []),
    ("KSEE", "Gillespie Field", 388, 1,
     [(32.8262, -116.9724, "09L", 102.0, 5342, 100, 1, 222222),
      (32.8250, -116.9700, "09R", 102.0, 2738, 60, 1, 222222),
      (32.8280, -116.9760, "17x", 182.0, 4145, 100, 1, 222222)],
     {54: (12070, "Gillespie Tower")},
     [("27R", 10810, "I-SEE")]),
    ("KMYF", "Montgomery-Gibbs Executive", 427, 1,
     [(32.8157, -117.1396, "10L", 112.0, 4577, 150, 1, 222222),
      (32.8140, -117.1370, "10R", 112.0, 3400, 60, 1, 222222),
      (32.8170, -117.1420, "05x", 62.0, 3401, 150, 1, 222222)],
     {54: (12520, "Montgomery Tower")},
     [("28R", 11010, "I-MYF")]),
    ("KNZY", "North Island NAS", 26, 1,
     [(32.6992, -117.2153, "18x", 192.0, 8000, 200, 2, 322322),
      (32.6990, -117.2100, "11x", 122.0, 7501, 200, 2, 222222)],
     {54: (12470, "North Island Tower")}, []),
]

# Navaids: (type, lat, lon, elevation ft, frequency, range nm, heading, ident, name)
EARTH_NAVAIDS = [
    (3, 34.0469, -117.2223, 1460, 11220, 130, 15.0, "PDZ", "Paradise VOR"),
    (3, 34.0785, -117.7867, 1400, 11040, 40, 15.0, "POM", "Pomona VOR"),
    (3, 33.7833, -118.0547, 20, 11570, 130, 15.0, "SLI", "Seal Beach VOR"),
    (3, 33.9331, -118.4320, 185, 11360, 130, 15.0, "LAX", "Los Angeles VOR"),
    (3, 34.0102, -118.4569, 120, 11080, 40, 15.0, "SMO", "Santa Monica VOR"),
    (3, 34.2239, -118.4919, 810, 11310, 40, 15.0, "VNY", "Van Nuys VOR"),
    (3, 34.3567, -118.8812, 2000, 11250, 130, 15.0, "FIM", "Fillmore VOR"),
    (3, 34.6826, -118.4160, 4300, 10840, 130, 15.0, "LHS", "Lake Hughes VOR"),
    (3, 34.6318, -118.0638, 2500, 11450, 130, 15.0, "PMD", "Palmdale VOR"),
    (3, 34.9823, -117.7380, 2300, 11640, 130, 15.0, "EDW", "Edwards VOR"),
    (3, 34.7973, -116.4627, 1900, 11270, 130, 15.0, "HEC", "Hector VOR"),
    (3, 34.9626, -116.5781, 1800, 11320, 130, 15.0, "DAG", "Daggett VOR"),
    (3, 34.1123, -115.7699, 1800, 11420, 130, 14.0, "TNP", "Twentynine Palms VOR"),
    (3, 33.8705, -116.4296, 1100, 11550, 130, 14.0, "PSP", "Palm Springs VOR"),
    (3, 33.6283, -116.1602, -100, 11620, 130, 14.0, "TRM", "Thermal VOR"),
    (3, 33.1406, -116.5858, 5560, 11400, 130, 14.0, "JLI", "Julian VOR"),
    (3, 33.2405, -117.4175, 60, 11530, 130, 15.0, "OCN", "Oceanside VOR"),
    (3, 32.7821, -117.2254, 20, 11780, 130, 15.0, "MZB", "Mission Bay VOR"),
    (3, 32.6102, -116.9792, 500, 10980, 40, 15.0, "PGY", "Poggi VOR"),
    (3, 34.5096, -119.7711, 3600, 11490, 130, 15.0, "RZS", "San Marcus VOR"),
    (3, 34.1152, -119.0497, 10, 10820, 40, 15.0, "VTU", "Ventura VOR"),
    (3, 34.8016, -118.8512, 6140, 11610, 130, 15.0, "GMN", "Gorman VOR"),
    (3, 34.2120, -117.8330, 2500, 11290, 40, 15.0, "AZU", "Azusa VOR"),
    (3, 33.7770, -116.8490, 1500, 11340, 40, 15.0, "HDF", "Homeland VOR"),
    (12, 34.0469, -117.2223, 1460, 11220, 130, 0.0, "PDZ", "Paradise DME"),
    (12, 33.7833, -118.0547, 20, 11570, 130, 0.0, "SLI", "Seal Beach DME"),
    (12, 33.9331, -118.4320, 185, 11360, 130, 0.0, "LAX", "Los Angeles DME"),
    (12, 34.6318, -118.0638, 2500, 11450, 130, 0.0, "PMD", "Palmdale DME"),
    (12, 34.9823, -117.7380, 2300, 11640, 130, 0.0, "EDW", "Edwards DME"),
    (12, 33.8705, -116.4296, 1100, 11550, 130, 0.0, "PSP", "Palm Springs DME"),
    (12, 33.2405, -117.4175, 60, 11530, 130, 0.0, "OCN", "Oceanside DME"),
    (2, 33.8900, -118.2430, 100, 378, 25, 0.0, "CPM", "Compton beacon"),
    (2, 34.0820, -117.3600, 1100, 397, 25, 0.0, "SB", "Arrowhead beacon"),
    (2, 33.9700, -117.5600, 700, 338, 25, 0.0, "CNO", "Chino beacon"),
    (2, 34.2500, -118.2500, 1500, 254, 25, 0.0, "FUJ", "Foothill beacon"),
    (2, 33.3700, -118.4200, 1600, 347, 25, 0.0, "AVX", "Catalina beacon"),
    (2, 34.8700, -116.8000, 1900, 326, 25, 0.0, "DGG", "Daggett beacon"),
]

FIXES = [  # name, lat, lon
    ("SADDE", 34.2300, -118.9000), ("FUELR", 33.9300, -118.1000), ("ARNES", 33.9550, -118.1700),
    ("SEAVU", 34.0500, -117.5300), ("CIVET", 33.9800, -117.8300), ("BASET", 33.9600, -117.9300),
    ("ZUMAR", 34.0300, -117.6700), ("KRAIN", 34.4000, -117.9000), ("HUNDA", 34.5500, -117.3500),
    ("DAGGZ", 34.7000, -116.9000), ("SUZZI", 34.2900, -118.7300), ("SILEX", 33.5700, -117.0300),
    ("LIMMA", 33.9000, -118.2400), ("SMOGG", 34.1900, -118.2300), ("HOLTZ", 33.6500, -117.7700),
    ("TOAKS", 34.2400, -119.1800), ("GRAMM", 34.1600, -117.4500), ("BEALE", 34.1200, -117.3200),
    ("ROMEN", 34.0500, -117.1200), ("YUCCA", 34.1300, -116.4000), ("SHIVE", 34.4500, -118.5500),
    ("ELMOO", 33.6000, -117.1000), ("JANTZ", 32.9500, -117.0500), ("LUCKI", 32.9000, -117.3500),
    ("MOMAR", 33.4700, -117.6500), ("PILLO", 33.7000, -118.3500), ("DOWNE", 34.0000, -118.2500),
    ("BOGUS", 34.7500, -117.6000), ("TWAIN", 34.8000, -118.2000), ("RANDS", 35.1000, -117.5000),
    ("KONNG", 34.3000, -117.0500), ("JUNNO", 33.8500, -116.7000), ("REDDN", 34.0200, -116.9500),
    ("CRCUS", 32.9000, -116.7500), ("BARET", 32.6000, -116.6000), ("LOWMA", 33.0500, -117.7000),
]

# Airways: name, level (1 low, 2 high), points by navaid ident or fix name.
AIRWAYS = [
    ("V16", 1, ["VTU", "LAX", "SLI", "CIVET", "PDZ", "PSP"]),
    ("V21", 1, ["OCN", "MOMAR", "SLI", "LAX", "VNY", "LHS"]),
    ("V23", 1, ["MZB", "OCN", "SLI", "LAX", "FIM", "GMN"]),
    ("V25", 1, ["OCN", "ELMOO", "PDZ", "HUNDA", "DAG"]),
    ("V186", 1, ["FIM", "VNY", "AZU", "POM", "PDZ"]),
    ("V197", 1, ["POM", "SEAVU", "PDZ", "ROMEN", "HDF"]),
    ("V264", 1, ["LAX", "LIMMA", "SLI", "HOLTZ", "OCN"]),
    ("V370", 1, ["PDZ", "GRAMM", "HEC", "DAG"]),
    ("V388", 1, ["PSP", "JUNNO", "HDF", "ELMOO", "OCN"]),
    ("V442", 1, ["PMD", "EDW", "BOGUS", "HEC"]),
    ("V12", 1, ["GMN", "LHS", "PMD", "KRAIN", "HUNDA", "HEC"]),
    ("V458", 1, ["MZB", "PGY", "CRCUS", "JLI", "TRM"]),
    ("J4", 2, ["LAX", "PDZ", "PSP", "TNP"]),
    ("J9", 2, ["MZB", "OCN", "SLI", "LAX", "GMN"]),
    ("J146", 2, ["LAX", "PMD", "EDW", "DAG"]),
    ("J236", 2, ["RZS", "FIM", "LHS", "EDW", "DAG"]),
]

MARS_AIRPORTS = [
    ("MAR1", "Gale Crater Landing Field", -14700, 1,
     [(-5.4000, 137.8000, "09x", 90.0, 16000, 300, 4, 222222),
      (-5.3900, 137.8100, "18x", 180.0, 12000, 300, 4, 222222)],
     {54: (12000, "Gale Tower")}, [("09x", 10950, "I-GAL")]),
    ("MAR2", "Jezero Base", -8500, 1,
     [(18.4400, 77.4500, "07x", 70.0, 14000, 250, 4, 222222)],
     {54: (12050, "Jezero Tower")}, []),
    ("MAR3", "Olympus Mons Summit Station", 69800, 0,
     [(18.6500, -133.8000, "03x", 30.0, 18000, 300, 4, 222222)],
     {}, []),
    ("MAR4", "Valles Marineris Outpost", -16000, 0,
     [(-13.9000, -59.2000, "11x", 110.0, 15000, 300, 4, 222222)],
     {}, []),
    ("MAR5", "Utopia Planitia Field", -13500, 0,
     [(21.9000, 117.3000, "14x", 140.0, 20000, 400, 4, 222222)],
     {}, []),
]
MARS_NAVAIDS = [
    (3, -5.3000, 137.6000, -14700, 11300, 200, 0.0, "GAL", "Gale VOR"),
    (3, 18.4000, 77.6000, -8500, 11500, 200, 0.0, "JEZ", "Jezero VOR"),
    (2, 18.6000, -133.7000, 69800, 350, 100, 0.0, "OLY", "Olympus beacon"),
    (3, -13.8000, -59.0000, -16000, 11700, 200, 0.0, "VMR", "Valles VOR"),
]
MARS_FIXES = [("AEOLI", -4.0, 138.5), ("PEACE", -5.0, 136.0), ("ISIDI", 12.0, 88.0),
              ("THARS", 5.0, -110.0)]
MARS_AIRWAYS = [("M1", 1, ["GAL", "AEOLI", "ISIDI", "JEZ"]), ("M2", 2, ["JEZ", "THARS", "OLY"]),
                ("M3", 2, ["OLY", "VMR"])]


def other_end(des):
    """Designator of the far end: 06x -> 24x, 04R -> 22L."""
    num = int(des[:2])
    opp = (num + 18 - 1) % 36 + 1
    side = {"L": "R", "R": "L", "C": "C"}.get(des[2], "x")
    return "%02d%s" % (opp, side)


def offset(lat, lon, hdg, dist_ft, side_ft=0.0):
    """Point dist_ft ahead along the true heading and side_ft to its right."""
    h = math.radians(hdg)
    north = dist_ft * math.cos(h) - side_ft * math.sin(h)
    east = dist_ft * math.sin(h) + side_ft * math.cos(h)
    dlat = north / FT_PER_DEG_LAT
    dlon = east / (FT_PER_DEG_LAT * math.cos(math.radians(lat)))
    return lat + dlat, lon + dlon


def ils_rows(apt, runways, ils):
    ident_apt, elev = apt[0], apt[2]
    rows = []
    for land_des, frq, ident in ils:
        ident = ident.replace("-", "")  # four characters, as the navaid id field holds
        for (lat, lon, des, hdg, length, width, surf, lights) in runways:
            if des == land_des:
                course = hdg
            elif other_end(des) == land_des:
                course = (hdg + 180.0) % 360.0
            else:
                continue
            thr = offset(lat, lon, course, -length / 2.0)
            loc = offset(lat, lon, course, length / 2.0 + 1000.0)
            gs = offset(thr[0], thr[1], course, 1000.0, 400.0)
            om = offset(thr[0], thr[1], course, -5.0 * 6076.1)
            mm = offset(thr[0], thr[1], course, -0.5 * 6076.1)
            label = "%s %s" % (ident_apt, land_des.rstrip("x"))
            rows.append((4, loc[0], loc[1], elev, frq, 18, course, ident, label + " localizer"))
            rows.append((6, gs[0], gs[1], elev, frq, 10, 300000 + round(course), ident, label + " glide slope"))
            rows.append((12, gs[0], gs[1], elev, frq, 18, 0.0, ident, label + " DME"))
            rows.append((7, om[0], om[1], elev, 0, 0, course, "----", label + " outer marker"))
            rows.append((8, mm[0], mm[1], elev, 0, 0, course, "----", label + " middle marker"))
            break
    return rows


def f32(x):
    """The value as the simulator holds it: the nearest single-precision float."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def g(x, decimals):
    """A value as the database readers hold it: its text of the given decimals read into single
    precision. Printed again with those decimals it is the text the writers give, which reads
    back to the same value."""
    return f32(float("%.*f" % (decimals, x)))


def check_lights(code):
    """Refuses a lights code that is not in the form the airport editor packs."""
    for group in (code // 1000, code % 1000):
        h, t, u = group // 100, group // 10 % 10, group % 10
        if code >= 1000000 or not (1 <= h <= 4 and 1 <= t <= 6 and 1 <= u <= 8):
            raise ValueError("lights code %d: each end needs digits 1-4, 1-6 and 1-8" % code)
    return code


def write_apt(path, airports):
    # The form the airport writer gives, so that a file opened and saved unedited is unchanged.
    with open(path, "w", newline="\n") as f:
        f.write("I\n715 Volarin default airports, written by hand from public facts; positions approximate.\n")
        for (ident, name, elev, twr, runways, freqs, ils) in airports:
            f.write("\n%2d %6.0f %d %d %3s %s\n" % (1, elev, twr, 0, ident, name))
            for (lat, lon, des, hdg, length, width, surf, lights) in runways:
                f.write("10 %11.6f %12.6f %3s %7.3f %5.0f %9.4f %9.4f %4.0f %8d %2d %1d %1d %3.2f %1d\n" % (
                    g(lat, 6), g(lon, 6), des, g(hdg, 3), length, 0.0, 0.0, width, check_lights(lights), surf, 1,
                    0 if surf == 12 else (3 if lights >= 300000 else 2), f32(0.25), 1))
            lat, lon, des, hdg, length = runways[0][:5]
            for end, course in ((des, hdg), (other_end(des), (hdg + 180.0) % 360.0)):
                p = offset(lat, lon, course, -length / 2.0 + 200.0)
                f.write("15 %11.6f %12.6f %6.2f Runway %s\n" % (g(p[0], 6), g(p[1], 6), g(course, 2), end.rstrip("x")))
            w = offset(lat, lon, hdg, 0.0, 400.0)
            f.write("19 %11.6f %12.6f %1d Windsock\n" % (g(w[0], 6), g(w[1], 6), 1))
            if twr:
                t = offset(lat, lon, hdg, 0.0, -900.0)
                f.write("14 %11.6f %12.6f %3.0f %1d Tower Viewpoint\n" % (g(t[0], 6), g(t[1], 6), 80, 1))
            b = offset(lat, lon, hdg, 600.0, -700.0)
            f.write("18 %11.6f %12.6f %1d Rotating Beacon\n" % (g(b[0], 6), g(b[1], 6), 1))
            for code in sorted(freqs):
                f.write("%2d %5d %s\n" % (code, freqs[code][0], freqs[code][1]))
        f.write("99\n")


def write_nav(path, navaids, airports):
    rows = list(navaids)
    for apt in airports:
        rows += ils_rows(apt, apt[4], apt[6])
    # The navaid writer's form and order: by type, then by name byte-wise.
    rows.sort(key=lambda r: (r[0], r[8].encode()))
    with open(path, "w", newline="\n") as f:
        f.write("I\n740 Volarin default radio aids, written by hand from public facts; positions approximate.\n")
        for (t, lat, lon, elev, frq, rng, hdg, ident, name) in rows:
            f.write("%d %11.6f %12.6f %8.1f %8d %5.0f %7.2f %4s %s\n" % (
                t, g(lat, 6), g(lon, 6), g(elev, 1), frq, rng, g(hdg, 2), ident, name))
        f.write("99\n")


def write_fix(path, fixes):
    with open(path, "w", newline="\n") as f:
        f.write("I\n600 Volarin default waypoints, written by hand; positions approximate.\n")
        for (name, lat, lon) in fixes:
            f.write("%11.6f %12.6f %s\n" % (lat, lon, name))
        f.write("99\n")


def write_awy(path, airways, navaids, fixes):
    where = {n[7]: (n[1], n[2]) for n in navaids if n[0] in (2, 3)}
    where.update({name: (lat, lon) for (name, lat, lon) in fixes})
    with open(path, "w", newline="\n") as f:
        f.write("I\n640 Volarin default airways, written by hand; positions approximate.\n")
        for (name, level, points) in airways:
            for a, b in zip(points, points[1:]):
                lo, hi = (180, 450) if level == 2 else (20, 180)
                f.write("%s %10.6f %11.6f %s %10.6f %11.6f %d %d %d %s\n" % (
                    a, where[a][0], where[a][1], b, where[b][0], where[b][1], level, lo, hi, name))
        f.write("99\n")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "kit", "Resources")
    global FT_PER_DEG_LAT
    for folder, ft_per_deg, apts, navs, fixes, awys in (
            ("Earth nav data", FT_PER_DEG_EARTH, EARTH_AIRPORTS, EARTH_NAVAIDS, FIXES, AIRWAYS),
            ("Mars nav data", FT_PER_DEG_MARS, MARS_AIRPORTS, MARS_NAVAIDS, MARS_FIXES, MARS_AIRWAYS)):
        FT_PER_DEG_LAT = ft_per_deg
        out = os.path.join(root, folder)
        os.makedirs(out, exist_ok=True)
        write_apt(os.path.join(out, "apt.dat"), apts)
        write_nav(os.path.join(out, "nav.dat"), navs, apts)
        write_fix(os.path.join(out, "fix.dat"), fixes)
        write_awy(os.path.join(out, "awy.dat"), awys, navs, fixes)


if __name__ == "__main__":
    main()
