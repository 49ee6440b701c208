// The orbit distance of the chase and circle views follows the user's aircraft: loading a
// smaller one after a larger one brings the camera in by the change of size, a zoom the user
// chose is kept in proportion, and the camera never comes so close that the aircraft's size
// overfills the view's width (2.41 sizes in the default 45-degree view, 1.5 in a wide one).
#include <gtest/gtest.h>

#include "framework/hl_types.h"
#include "render/camera.h"
#include "render/scene_vals.h"
#include "tests/render/support/render_support.h"

namespace {

TEST(ChaseDistance, FollowsTheSizeOfTheUsersAircraft)
{
	struct step {
		const char* what;
		float size;         // the user's aircraft's size_tot after this step, m
		float zoom;         // the user's zoom on the orbit distance before the frame (1 none)
		float distance;     // the orbit distance after the frame, m
	} steps[] = {
	    {"the airliner of the default start", 40.0f, 1.0f, 96.569f},
	    {"the trainer loaded after it", 7.0f, 1.0f, 16.900f},
	    {"zoomed out twice as far", 7.0f, 2.0f, 33.799f},
	    {"the airliner again, zoom kept", 40.0f, 1.0f, 193.137f},
	    {"zoomed in past the floor", 40.0f, 0.25f, 96.569f},
	    {"no aircraft size known", 0.0f, 1.0f, 96.569f},
	    {"the trainer after that", 7.0f, 1.0f, 16.900f},
	};
	RT_reset_records();
	CAM_reset_state();
	ren.view_type_act = 1518;
	ren.view_is_external = 1;
	ren.circ_dist = 4.0f;  // the start value
	ren.FOV = 45.0f;
	for (const step& s : steps) {
		veh[0].size_tot = s.size;
		ren.circ_dist *= s.zoom;
		WORLD_view_per_frame();
		EXPECT_NEAR(ren.circ_dist, s.distance, 2e-3f) << s.what;
	}
}

// The closest distance keeps the aircraft's size within the view's width; a view wide enough
// that this comes nearer than 1.5 sizes keeps 1.5.
TEST(ChaseDistance, TheClosestDistanceFramesTheWholeAircraft)
{
	const struct {
		float fov, floor_per_size;
	} cases[] = {{45.0f, 2.4142f}, {30.0f, 3.7321f}, {90.0f, 1.5f}, {120.0f, 1.5f}, {0.0f, 2.4142f}};
	for (const auto& c : cases)
		EXPECT_NEAR(CAM_orbit_floor(10.0f, c.fov), 10.0f * c.floor_per_size, 1e-3f) << c.fov << " degrees";
}

}  // namespace
