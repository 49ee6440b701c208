// Support of Craftforge's tests: a small installation folder in a temporary folder (the
// airfoils and the shipped trainer copied from the assembled installation), a record of the
// alerts raised, and shapes for the body tests.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct cf_alert {
	std::string lines[4];
	int type;
	std::string file;
	int line;
};
extern std::vector<cf_alert> cf_alerts;

// Records every alert in cf_alerts instead of showing it (fatal ones too: the caller goes on).
void cf_record_alerts();

// A fresh temporary installation folder named after the running test (removed first), with
// "Airfoils" copied from the assembled installation, "Aircraft" and "Resources/Preferences";
// sets app_path and the derived paths, and Craftforge's gen_path.
fs::path cf_make_install(const std::string& tag);

// The shipped trainer of the assembled installation.
fs::path cf_shipped_trainer();

// The whole file as bytes.
std::string cf_read_all(const fs::path& file);

// Part q of aircraft 0 as stations on ellipses of half-width w and half-height h centred at yc,
// at Z = z0 + s * dz (every point of a station at its Z), locks cleared.
void cf_ellipse_part(int q, int stations, int points, float w, float h, float yc, float z0, float dz);
