// The star catalogue "astro.dat" of both planets, converted from a plain-text copy of the public
// Bright Star Catalogue (5th revised edition): lines of declination (degrees), right ascension
// (hours), visual magnitude, then a quoted designation and the catalogue number; '#' starts a
// comment. The output is one star a line, right ascension, declination, magnitude, name,
// brightest first, then the closing record (right ascension above 24 hours) and the end line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/world_tex/world_tex.h"

namespace fs = std::filesystem;

bool WT_read_bright_stars(const std::string& path, std::vector<WT_star>& out)
{
	std::ifstream f(path, std::ios::binary);
	if (!f) return false;
	out.clear();
	std::string line;
	while (std::getline(f, line)) {
		while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
		size_t first = line.find_first_not_of(" \t");
		if (first == std::string::npos || line[first] == '#') continue;
		std::istringstream in(line);
		WT_star s;
		if (!(in >> s.dec >> s.ra >> s.mag)) continue;
		if (s.ra < 0 || s.ra >= 24 || s.dec < -90 || s.dec > 90 || s.mag < -2 || s.mag > 10) continue;
		// The designation between quotes, blanks squeezed, then the catalogue number.
		std::string rest;
		std::getline(in, rest);
		size_t q1 = rest.find('"'), q2 = q1 == std::string::npos ? q1 : rest.find('"', q1 + 1);
		std::string desig, number;
		if (q2 != std::string::npos) {
			std::istringstream d(rest.substr(q1 + 1, q2 - q1 - 1));
			std::string w;
			while (d >> w) desig += (desig.empty() ? "" : " ") + w;
			std::istringstream n(rest.substr(q2 + 1));
			n >> number;
		}
		s.name = number.empty() ? desig : "HR " + number + (desig.empty() ? "" : " " + desig);
		if (s.name.empty()) s.name = "star";
		out.push_back(s);
	}
	std::stable_sort(out.begin(), out.end(), [](const WT_star& a, const WT_star& b) { return a.mag < b.mag; });
	return !out.empty();
}

std::string WT_astro_text(const std::vector<WT_star>& stars)
{
	std::string s = "I\n740 Version. Star catalogue: right ascension (hours), declination (degrees), visual "
	                "magnitude, name; from the Bright Star Catalogue, 5th revised edition (public data).\n";
	char buf[160];
	for (const WT_star& st : stars) {
		snprintf(buf, sizeof buf, "%8.4f %9.4f %6.2f %s\n", st.ra, st.dec, st.mag, st.name.c_str());
		s += buf;
	}
	// The closing record carries no star; its magnitude repeats the last one so that it opens no
	// brightness class of its own.
	float last = stars.empty() ? 0.0f : stars.back().mag;
	snprintf(buf, sizeof buf, "%8.4f %9.4f %6.2f %s\n", 25.0, 0.0, last, "end of catalogue");
	s += buf;
	s += "99\n";
	return s;
}

bool WT_make_astro(const std::string& resources, const std::string& catalogue)
{
	std::vector<WT_star> stars;
	if (!WT_read_bright_stars(catalogue, stars)) {
		fprintf(stderr, "no stars read from %s\n", catalogue.c_str());
		return false;
	}
	std::string text = WT_astro_text(stars);
	for (const char* planet : {"Earth nav data", "Mars nav data"}) {
		fs::path p = fs::path(resources) / planet / "astro.dat";
		std::error_code ec;
		fs::create_directories(p.parent_path(), ec);
		std::ofstream f(p, std::ios::binary | std::ios::trunc);
		f.write(text.data(), (std::streamsize)text.size());
		if (!f) {
			fprintf(stderr, "cannot write %s\n", p.string().c_str());
			return false;
		}
	}
	return true;
}
