// Custom texture spec files: the automatic-scenery rules of each land texture, read from the
// text file beside its image into the rule table ag.
#pragma once
#include <string>
#include <vector>

// One rule of a spec file, with the state of the car a road rule carries.
struct ag_obj_struct {
	float rat_x, rat_z;    // position across the cell, 0 to 1, from corner (i, j) to (i+1, j+1)
	float ran_xz;          // random spread added to both ratios, fraction of the cell
	float chance;          // probability that the rule yields something in a cell
	float psi;             // heading, degrees (objects, parked cars; a road rule's car)
	int index1, index2;    // first and last model number of an object rule
	float y;               // height of a light above the ground, m
	float r, g, b;         // colour of a light, 0 to 1
	int tre_type;          // cell of the tree or forest atlas
	int nex_road;          // road rules: the next rule of the loop
	char act_brake;        // road rules: the car brakes
	char act_blink;        // road rules: blinker 0 or 2, 1 none
	int act_road;          // road rules: rule at which the car's segment starts
	float act_ratio;       // road rules: progress along the segment, 0 to 1
	float act_rat_x, act_rat_z;  // road rules: the car's position as cell ratios
};

// One list of rules.
struct ag_struct {
	std::vector<ag_obj_struct> obj;
};

#define AG_TEX_MAX 49   // land textures that may carry rules
#define AG_KINDS 6      // objects, trees, forests, lights, parked cars, road loops

// The rule table: [land texture][list kind].
extern ag_struct ag[AG_TEX_MAX][AG_KINDS];

// Empties every list of the rule table.
void init_tex_specs();
// Reads the spec file at path (':'-separated) into the six lists of land texture t. A missing
// file leaves them empty; a faulty file is refused with a notice naming it (lists empty).
void grab_tex_specs(std::string path, int t);
