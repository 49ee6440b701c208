// Sound heard on the loopback device.
#include "tests/flight/support/sound_loop.h"

#include "devices/HL_SOUND.h"
#include "framework/hl_types.h"
#include "platform/sys_sound.h"

namespace sl {

// Runs the sound code on a 22050 Hz loopback device whose slots hold a 16-sample click; a test
// calls open first, then heard after each step under test, and close last.
bool open(int lo, int hi)
{
	mnw.sound_on = mnw.sound_avail = 1;
	mnw.vol_rat = 1.0f;
	ext_fac_frq = ext_fac_vol = 1.0f;
	for (float& c : chan_expiration) c = 0.0f;
	SYS_SoundUseLoopback(22050);
	if (SOUND_init() != 1) return false;
	std::vector<short> click(16, 8000);
	for (int s = lo; s <= hi; s++) {
		if (!SYS_SoundFill(s, (const unsigned char*)click.data(), (int)(click.size() * 2), 1, 16, 22050)) return false;
		buffer_inited[s] = 1;
		sound_duration[s] = 0.0f;
	}
	return true;
}

void close()
{
	SOUND_close();
	SYS_SoundUseLoopback(0);
}

std::vector<int> heard(int lo, int hi)
{
	std::vector<int> slots;
	for (int s = lo; s <= hi; s++)
		if (!snd_loops[s] && SYS_SoundIsPlaying(s)) slots.push_back(s);
	// The slots are listed first, because these 512 frames outlast the 16-sample click and end it.
	std::vector<short> out(2 * 512);
	SYS_SoundRender(out.data(), 512);
	return slots;
}

}  // namespace sl
