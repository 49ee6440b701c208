// The orbit distance of the chase and circle views follows the user's aircraft: loading a
// smaller one after a larger one brings the camera in by the change of size, a zoom the user
// chose is kept in proportion, and the camera never comes closer than 1.5 sizes.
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
	    {"the airliner of the default start", 40.0f, 1.0f, 60.0f},
	    {"the trainer loaded after it", 7.0f, 1.0f, 10.5f},
	    {"zoomed out twice as far", 7.0f, 2.0f, 21.0f},
	    {"the airliner again, zoom kept", 40.0f, 1.0f, 120.0f},
	    {"zoomed in past the floor", 40.0f, 0.25f, 60.0f},
	    {"no aircraft size known", 0.0f, 1.0f, 60.0f},
	    {"the trainer after that", 7.0f, 1.0f, 10.5f},
	};
	RT_reset_records();
	CAM_reset_state();
	ren.view_type_act = 1518;
	ren.view_is_external = 1;
	ren.circ_dist = 4.0f;  // the start value
	for (const step& s : steps) {
		veh[0].size_tot = s.size;
		ren.circ_dist *= s.zoom;
		WORLD_view_per_frame();
		EXPECT_NEAR(ren.circ_dist, s.distance, 1e-3f) << s.what;
	}
}

}  // namespace
