// Writes every sound file the simulator loads: engines, propellers and rotors as seamless
// loops of harmonics, wind and rain as filtered noise, contact and impact sounds, horns,
// warning tones, Morse and marker tones, and the spoken call-outs and radio chatter, which the
// speech synthesiser renders at build time. All files are 16-bit mono PCM at 22050 Hz.
//
// Usage: make_sounds <sounds folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sys_rand.h"
#include "platform/sys_speech.h"

namespace fs = std::filesystem;

// Synthesises sounds as float waves and writes them as WAV files. Small generators make tones,
// noise or speech; others mix, modulate, fade or join them, and one writer scales each result to a
// chosen peak and stores it. The output folder and the file count are shared state, so the folder
// must be set before the first write. The synthesiser must be running before the alerts and radio
// phrases are made. A failed write or a refused phrase ends the program at once.
static const int RATE = 22050;
static const double TWO_PI = 6.283185307179586;
typedef std::vector<float> wave;

static fs::path out_root;
static int files_written;

// ---------------------------------------------------------------------------------------------
// Output

static void put_le(std::ofstream& f, uint32_t v, int bytes)
{
	// Least significant byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22
	// 56 00 00 in hex.
	for (int i = 0; i < bytes; i++) f.put((char)((v >> (8 * i)) & 255));
}

// Writes samples (-1..1, scaled so the loudest reaches `peak`) as a 16-bit mono WAV file.
static void write_wav(const std::string& folder, const std::string& name, wave w, float peak = 0.8f)
{
	// Scaling to the loudest sample lets callers mix with gains that add up past 1. A wave peaking
	// at 2.5 with a target of 0.8 is multiplied by 0.32; an all-zero wave is left alone, which
	// avoids dividing by zero.
	float top = 0;
	for (float v : w) top = std::max(top, std::fabs(v));
	if (top > 0)
		for (float& v : w) v *= peak / top;
	fs::path dir = out_root / folder;
	fs::create_directories(dir);
	std::ofstream f(dir / name, std::ios::binary);
	uint32_t bytes = (uint32_t)w.size() * 2;
	f.write("RIFF", 4);
	// The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data
	// header, then the samples. One second has 44100 sample bytes, so 44136 is stored.
	put_le(f, 36 + bytes, 4);
	f.write("WAVEfmt ", 8);
	put_le(f, 16, 4);
	put_le(f, 1, 2);  // PCM
	put_le(f, 1, 2);  // mono
	put_le(f, RATE, 4);
	// Bytes per second, then bytes per sample frame, then bits per sample. They must agree with
	// the mono 16-bit layout declared above.
	put_le(f, RATE * 2, 4);
	put_le(f, 2, 2);
	put_le(f, 16, 2);
	f.write("data", 4);
	put_le(f, bytes, 4);
	// Going through int16_t keeps the two's complement bits of negative samples: -0.5 rounds to
	// -16384, or 0xC000, stored as 00 C0. The clamp keeps rounding errors in the scaling from
	// wrapping a peak to the opposite sign.
	for (float v : w) put_le(f, (uint32_t)(int16_t)std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f), 2);
	if (!f) {
		std::fprintf(stderr, "make_sounds: cannot write %s\n", (dir / name).c_str());
		std::exit(1);
	}
	files_written++;
}

// ---------------------------------------------------------------------------------------------
// Building blocks

static wave silence(double seconds)
{
	// The length is cut to whole samples: 0.083 s gives 1830.
	return wave((size_t)(seconds * RATE), 0.0f);
}

static float noise()
{
	// Maps a draw of 0 to -1 and a draw of 32767 to 1.
	return SYS_rand() / 16383.5f - 1.0f;
}

// A sum of harmonics of f (whole hertz over a whole-second loop, so it wraps seamlessly).
static wave harmonics(int f, const std::vector<float>& amp, double seconds)
{
	wave w = silence(seconds);
	for (size_t i = 0; i < w.size(); i++) {
		double t = (double)i / RATE, v = 0;
		// Entry h of amp weighs the partial at (h + 1) times f, so with f = 60 the third entry
		// sounds at 180 Hz. The h * 0.7 phase shift keeps the partials from all starting at zero
		// together.
		for (size_t h = 0; h < amp.size(); h++) v += amp[h] * std::sin(TWO_PI * f * (h + 1) * t + h * 0.7);
		w[i] = (float)v;
	}
	return w;
}

// Periodic amplitude modulation (whole hertz, so a loop stays seamless).
static void modulate(wave& w, int f, float depth)
{
	// The gain swings between 1 - depth and 1: a depth of 0.35 dips to 0.65, while a depth of 1
	// falls to silence once per cycle.
	for (size_t i = 0; i < w.size(); i++) w[i] *= (float)(1.0 - depth + depth * 0.5 * (1 + std::sin(TWO_PI * f * i / RATE)));
}

// Noise through a two-pole resonant band filter; the filter runs over the buffer twice so
// its state at the end matches the start and the loop has no seam.
static wave band_noise(double seconds, double centre, double q)
{
	wave src = silence(seconds), out(src.size());
	for (float& v : src) v = noise();
	// A larger q gives a smaller alpha and so a narrower band around the centre. The centre has to
	// stay below half the sample rate, 11025 Hz.
	double w0 = TWO_PI * centre / RATE, alpha = std::sin(w0) / (2 * q);
	double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w0), a2 = 1 - alpha;
	double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
	for (int pass = 0; pass < 2; pass++)
		for (size_t i = 0; i < src.size(); i++) {
			// The band-pass has no term for the previous input, b1 being zero, so x1 is kept only
			// to become x2. The first pass just settles the state; its output is overwritten by
			// the second.
			double y = (b0 * src[i] + b2 * x2 - a1 * y1 - a2 * y2) / a0;
			x2 = x1;
			x1 = src[i];
			y2 = y1;
			y1 = y;
			out[i] = (float)y;
		}
	return out;
}

// One-pole low-pass noise (rumble), looped the same way.
static wave low_noise(double seconds, double cutoff)
{
	wave src = silence(seconds), out(src.size());
	for (float& v : src) v = noise();
	// k is the share of the gap to the input closed at each sample. A cutoff of 250 Hz gives about
	// 0.069; a lower cutoff gives a smaller k and a duller rumble.
	double k = 1 - std::exp(-TWO_PI * cutoff / RATE), y = 0;
	for (int pass = 0; pass < 2; pass++)
		for (size_t i = 0; i < src.size(); i++) {
			y += k * (src[i] - y);
			out[i] = (float)y;
		}
	return out;
}

static void mix(wave& into, const wave& add, float gain, size_t at = 0)
{
	// The target grows when the added wave runs past its end, so nothing is cut off. For a loop
	// this means the added part must fit, or the loop gets longer.
	if (into.size() < at + add.size()) into.resize(at + add.size(), 0.0f);
	for (size_t i = 0; i < add.size(); i++) into[at + i] += gain * add[i];
}

static void envelope(wave& w, double attack, double decay_per_s)
{
	for (size_t i = 0; i < w.size(); i++) {
		double t = (double)i / RATE;
		// An attack of zero means full level from the first sample, and the test also avoids
		// dividing by zero. Otherwise the level rises in a straight line while the decay already
		// runs.
		double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
		w[i] *= (float)(a * std::exp(-decay_per_s * t));
	}
}

static void fade_ends(wave& w, double seconds)
{
	// Capping the fade at half the wave keeps the two ramps from overlapping in short sounds. The
	// outermost samples become exactly zero.
	size_t n = std::min(w.size() / 2, (size_t)(seconds * RATE));
	for (size_t i = 0; i < n; i++) {
		float g = (float)i / n;
		w[i] *= g;
		w[w.size() - 1 - i] *= g;
	}
}

static wave tone(double f, double seconds, double harmonic3 = 0.0)
{
	wave w = silence(seconds);
	for (size_t i = 0; i < w.size(); i++) {
		double t = (double)i / RATE;
		w[i] = (float)(std::sin(TWO_PI * f * t) + harmonic3 * std::sin(3 * TWO_PI * f * t));
	}
	// A tone may stop in mid-cycle, and the jump to silence would be heard as a click. These 4 ms
	// ramps, 88 samples each, remove it and let f be any frequency.
	fade_ends(w, 0.004);
	return w;
}

static wave concat(std::initializer_list<wave> parts)
{
	wave w;
	for (const wave& p : parts) w.insert(w.end(), p.begin(), p.end());
	return w;
}

// ---------------------------------------------------------------------------------------------
// Speech

// Speech rendered by the synthesiser; a radio voice is band-limited with a little static.
static wave speak(const std::string& text, int radio)
{
	// The result is dropped on purpose, so samples still waiting from before do not end up at the
	// front of this phrase.
	SYS_SpeechTakeSamples();
	if (!SYS_SpeechSpeak(text.c_str())) {
		std::fprintf(stderr, "make_sounds: the speech synthesiser refused \"%s\"\n", text.c_str());
		std::exit(1);
	}
	std::vector<short> s = SYS_SpeechTakeSamples();
	wave w(s.size());
	for (size_t i = 0; i < s.size(); i++) w[i] = s[i] / 32768.0f;
	if (SYS_SpeechRate() != RATE) {  // resample to the one rate the simulator loads
		wave r((size_t)(w.size() * (double)RATE / SYS_SpeechRate()));
		for (size_t i = 0; i < r.size(); i++) {
			double p = i * (double)SYS_SpeechRate() / RATE;
			size_t k = std::min((size_t)p, w.size() - 1);
			// Takes the nearest earlier sample without interpolating: from 11025 Hz each sample is
			// used twice. The limit on k guards against rounding past the last sample.
			r[i] = w[k];
		}
		w.swap(r);
	}
	if (radio) {
		double hp = 0, lp = 0, prev = 0;
		for (float& v : w) {
			// The low cut works on the change between neighbouring samples, so prev must be
			// updated after it and before the next sample. Its output feeds the high cut.
			hp = 0.9 * (hp + v - prev);  // low cut near 350 Hz
			prev = v;
			lp += 0.45 * (hp - lp);      // high cut near 2.5 kHz
			v = (float)(lp * 1.6 + 0.03 * noise());
		}
		// A quarter second of static alone goes before and after the voice, at the same level as
		// the static under it, so the transmission seems to open and close around the words.
		wave pad = silence(0.25);
		for (float& v : pad) v = 0.03f * noise();
		w = concat({pad, w, pad});
	}
	return w;
}

// ---------------------------------------------------------------------------------------------
// The sounds

static void engines()
{
	// Loops of one second; the sound module varies their pitch with engine speed.
	wave recip = harmonics(60, {1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.15f, 0.1f}, 1.0);
	// At half the 60 Hz fundamental, each pulse spans two cycles of the tone. Both are whole
	// hertz, so the one-second loop still closes.
	modulate(recip, 30, 0.35f);  // firing pulses
	mix(recip, low_noise(1.0, 400), 0.4f);
	write_wav("engine", "ENGINE_RECIPROCATING.wav", recip);

	wave turboprop = harmonics(110, {0.6f, 0.3f, 0.2f}, 1.0);
	mix(turboprop, harmonics(1900, {0.25f, 0.08f}, 1.0), 1.0f);
	// Parts mixed into a loop share its one-second length; a longer one would extend the file and
	// leave a stretch where the other parts are silent.
	mix(turboprop, band_noise(1.0, 1200, 0.8), 1.2f);
	write_wav("engine", "ENGINE_TURBOPROP.wav", turboprop);

	wave electric = harmonics(400, {1.0f, 0.2f, 0.1f}, 1.0);
	mix(electric, band_noise(1.0, 3000, 2.0), 0.2f);
	write_wav("engine", "ENGINE_ELECTRIC.wav", electric, 0.5f);

	wave lo_bypass = band_noise(1.0, 900, 0.5);
	mix(lo_bypass, low_noise(1.0, 250), 2.0f);
	mix(lo_bypass, harmonics(2400, {0.08f}, 1.0), 1.0f);
	write_wav("engine", "ENGINE_LO_BYPASS_JET.wav", lo_bypass);

	wave hi_bypass = low_noise(1.0, 300);
	mix(hi_bypass, harmonics(3100, {0.12f, 0.04f}, 1.0), 1.0f);  // fan whine
	mix(hi_bypass, harmonics(87, {0.15f, 0.1f}, 1.0), 1.0f);      // fan buzz
	write_wav("engine", "ENGINE_HI_BYPASS_JET.wav", hi_bypass);

	wave rocket = low_noise(1.0, 1500);
	mix(rocket, low_noise(1.0, 120), 2.0f);
	write_wav("engine", "ENGINE_ROCKET.wav", rocket);

	wave burner = low_noise(1.0, 200);
	mix(burner, band_noise(1.0, 600, 0.4), 0.8f);
	modulate(burner, 13, 0.2f);
	write_wav("engine", "AFTERBURNER.WAV", burner);

	wave reverse = band_noise(1.0, 500, 0.4);
	mix(reverse, low_noise(1.0, 150), 1.5f);
	write_wav("engine", "REVERSE_THRUST.WAV", reverse);

	// Propellers and rotors: blade passes as pulses of harmonics.
	wave prop = harmonics(80, {1.0f, 0.6f, 0.3f, 0.15f}, 1.0);
	// Pulsing at the fundamental's own 80 Hz shapes each cycle alike, halving the level once per
	// blade pass.
	modulate(prop, 80, 0.5f);
	write_wav("engine", "PROPELLER_OF_AIRPLANE.wav", prop);
	wave helo = band_noise(1.0, 300, 0.7);
	modulate(helo, 12, 0.85f);  // the blade slap
	// Added after the modulation, so this tone holds steady while the noise beneath it drops to
	// 0.15 of its level twelve times a second.
	mix(helo, harmonics(24, {0.4f, 0.3f}, 1.0), 1.0f);
	write_wav("engine", "PROPELLER_OF_HELO.wav", helo);
	wave gyro = band_noise(1.0, 250, 0.6);
	modulate(gyro, 8, 0.6f);
	write_wav("engine", "PROPELLER_OF_GYRO.wav", gyro);
	wave fan = harmonics(180, {0.5f, 0.4f, 0.2f}, 1.0);
	mix(fan, band_noise(1.0, 1500, 0.7), 1.0f);
	write_wav("engine", "PROPELLER_OF_LIFTFAN.wav", fan);

	// Starters: a whine rising in pitch (turbines) or a cranking chug (pistons).
	wave crank = silence(1.2);
	for (size_t i = 0; i < crank.size(); i++) {
		double t = (double)i / RATE;
		// The chug runs from 0 to 1 five times a second and scales both the tone and the noise, so
		// the cranking falls silent between strokes.
		double chug = 0.5 + 0.5 * std::sin(TWO_PI * 5 * t);
		crank[i] = (float)(chug * (std::sin(TWO_PI * 90 * t) + 0.5 * std::sin(TWO_PI * 180 * t)) + 0.3 * noise() * chug);
	}
	fade_ends(crank, 0.02);
	write_wav("engine", "STARTER_RECIP.WAV", crank);
	for (const char* name : {"STARTER_TURBOPROP.WAV", "STARTER_JET.WAV"}) {
		// "STARTER_" is eight characters long, so index 8 is the first letter of the engine type:
		// J for the jet, T for the turboprop. Renaming the files would break this choice.
		double top = name[8] == 'J' ? 4200 : 2800;
		wave whine = silence(6.0);
		double phase = 0;
		for (size_t i = 0; i < whine.size(); i++) {
			double t = (double)i / RATE;
			// The phase is summed step by step because the pitch keeps changing; multiplying the
			// current pitch by t would sweep too fast. The jet starts at 300 Hz, passes about 2765
			// Hz after 2 s and ends near 4000 Hz.
			phase += TWO_PI * (300 + (top - 300) * (1 - std::exp(-t / 2.0))) / RATE;
			whine[i] = (float)(std::sin(phase) * std::min(1.0, t) + 0.15 * noise());
		}
		fade_ends(whine, 0.5);
		write_wav("engine", name, whine, 0.6f);
	}
}

static void weather_and_contact()
{
	write_wav("weather", "wind.wav", band_noise(2.0, 700, 0.4));
	wave rain = band_noise(2.0, 4000, 0.5);
	// Steps of 60 to 259 samples put a drop every 3 to 12 ms or so. Drops are added after the
	// filter, so each stays a sharp single-sample click.
	for (size_t i = 0; i < rain.size(); i += 60 + SYS_rand() % 200) rain[i] += 1.5f * noise();  // drops
	write_wav("weather", "rain.wav", rain, 0.6f);
	wave hail = band_noise(2.0, 2500, 0.6);
	for (int k = 0; k < 120; k++) {
		wave tick = band_noise(0.02, 3000 + SYS_rand() % 3000, 4);
		envelope(tick, 0, 200);
		// A tick is about 441 samples long, so keeping its start 500 samples short of the end
		// stops the mix from lengthening the two-second loop.
		mix(hail, tick, 3.0f, (size_t)(SYS_rand() % (RATE * 2 - 500)));
	}
	write_wav("weather", "hail.wav", hail);
	wave impact = silence(0.4);
	for (int k = 0; k < 8; k++) {
		wave tick = band_noise(0.03, 2000 + SYS_rand() % 4000, 3);
		envelope(tick, 0, 150);
		// Ticks start within the first third of a second and last 0.03 s, so they end before the
		// 0.4 s buffer does.
		mix(impact, tick, 1.0f, (size_t)(SYS_rand() % (RATE / 3)));
	}
	write_wav("weather", "hail_impact.wav", impact);
	wave thunder = low_noise(5.0, 120);
	mix(thunder, low_noise(5.0, 600), 0.4f);
	// Rises over 0.15 s and then dies away, reaching about 3 percent of full level at 5 s, which
	// makes the cut at the end hard to hear.
	envelope(thunder, 0.15, 0.7);
	write_wav("weather", "thunder.wav", thunder, 0.9f);

	wave runway = band_noise(1.0, 180, 0.7);
	modulate(runway, 7, 0.3f);  // joints in the concrete
	write_wav("contact", "ROLL_RUNWAY.WAV", runway);
	wave ground = low_noise(1.0, 250);
	for (size_t i = 0; i < ground.size(); i += 300 + SYS_rand() % 900) ground[i] += 2.0f * noise();  // bumps
	write_wav("contact", "ROLL_GROUND.WAV", ground);
	wave dry = harmonics(900, {0.6f, 0.3f, 0.2f}, 1.0);
	mix(dry, band_noise(1.0, 2000, 1.5), 0.8f);
	write_wav("contact", "skid_dry.wav", dry);
	write_wav("contact", "skid_wet.wav", band_noise(1.0, 3500, 0.6));
	wave splash = band_noise(1.5, 1500, 0.4);
	mix(splash, low_noise(1.5, 200), 1.5f);
	envelope(splash, 0.02, 2.0);
	write_wav("contact", "LAND_WATER.WAV", splash);
	for (int k = 1; k <= 4; k++) {
		// Higher numbers last longer, are less muffled and die away more slowly: from 1 to 4 the
		// length goes from 1.5 to 3 s, the cutoff from 130 to 250 Hz and the decay from 3 to 1.5
		// per second.
		wave boom = low_noise(1.0 + 0.5 * k, 90.0 + 40 * k);
		mix(boom, band_noise(1.0 + 0.5 * k, 800, 0.5), 0.5f);
		envelope(boom, 0.005, 3.5 - 0.5 * k);
		write_wav("contact", "BOOM" + std::to_string(k) + ".WAV", boom, 0.95f);
	}
}

static void systems()
{
	// Horns and tones that loop: whole-hertz tones over whole seconds.
	wave stall = harmonics(450, {1.0f, 0.6f, 0.4f, 0.3f, 0.2f}, 1.0);
	write_wav("systems", "stall.wav", stall, 0.6f);
	wave horn = harmonics(500, {1.0f, 0.5f, 0.3f}, 1.0);
	// Full depth brings the horn to silence four times a second, where a smaller depth would only
	// make it waver.
	modulate(horn, 4, 1.0f);  // intermittent
	write_wav("systems", "gear_warn.wav", horn, 0.6f);
	wave motor = harmonics(210, {0.6f, 0.4f, 0.2f}, 1.0);
	mix(motor, band_noise(1.0, 1500, 2.0), 0.4f);
	write_wav("systems", "flap.wav", motor, 0.5f);
	wave climb = harmonics(880, {1.0f, 0.2f}, 1.0);
	modulate(climb, 4, 1.0f);  // beeps
	write_wav("systems", "climb.wav", climb, 0.5f);
	write_wav("systems", "descend.wav", harmonics(330, {1.0f, 0.3f}, 1.0), 0.4f);

	wave gear = low_noise(0.6, 150);
	mix(gear, band_noise(0.6, 900, 1.0), 0.6f);
	// Played once rather than looped, so it needs a quick attack and a decay; after 0.6 s under 3
	// percent of the level remains.
	envelope(gear, 0.01, 6);
	write_wav("systems", "gear.wav", gear);
	wave click = band_noise(0.03, 3500, 2);
	envelope(click, 0, 250);
	write_wav("systems", "click.wav", click, 0.5f);

	// Morse identifier symbols at 1020 Hz, each followed by the gap of one dot.
	write_wav("systems", "mdot.wav", concat({tone(1020, 0.1), silence(0.1)}), 0.5f);
	// A dash is three dots long. With the gap built into both files, symbols can be played back to
	// back and keep their timing.
	write_wav("systems", "mdas.wav", concat({tone(1020, 0.3), silence(0.1)}), 0.5f);
	// Marker beacons: outer 400 Hz dashes, middle 1300 Hz dot and dash, inner 3000 Hz dots.
	write_wav("systems", "dash_OUTER.WAV", concat({tone(400, 0.375), silence(0.125)}), 0.5f);
	write_wav("systems", "dot_MIDDLE.WAV", concat({tone(1300, 0.125), silence(0.125)}), 0.5f);
	write_wav("systems", "dash_MIDDLE.WAV", concat({tone(1300, 0.375), silence(0.125)}), 0.5f);
	// Dot and gap together take about a sixth of a second, so repeating this file gives roughly
	// six dots a second; the outer dash repeats twice a second.
	write_wav("systems", "dot_INNER.WAV", concat({tone(3000, 0.083), silence(0.083)}), 0.5f);
}

static void alerts()
{
	struct {
		const char* file;
		const char* words;
	} voices[] = {
	    {"sink.wav", "Sink rate."},       {"pull.wav", "Pull up! Pull up!"}, {"gwrn.wav", "Too low, gear."},
	    {"glid.wav", "Glide slope."},     {"mini.wav", "Minimums."},         {"wshr.wav", "Wind shear! Wind shear!"},
	    {"tcas.wav", "Traffic, traffic."}, {"1000ft.wav", "One thousand."},  {"500ft.wav", "Five hundred."},
	    {"400ft.wav", "Four hundred."},   {"300ft.wav", "Three hundred."},   {"200ft.wav", "Two hundred."},
	    {"100ft.wav", "One hundred."},    {"50ft.wav", "Fifty."},            {"40ft.wav", "Forty."},
	    {"30ft.wav", "Thirty."},          {"20ft.wav", "Twenty."},           {"10ft.wav", "Ten."},
	};
	// Each row of the table becomes one file, spoken without the radio filter so that the warnings
	// stay clear.
	for (auto& v : voices) write_wav("alert", v.file, speak(v.words, 0), 0.85f);
	// The caution tone: three falling chimes (autopilot disconnect, low rotor).
	write_wav("alert", "caut.wav",
	          concat({tone(1400, 0.18, 0.2), silence(0.05), tone(1100, 0.18, 0.2), silence(0.05), tone(900, 0.25, 0.2)}), 0.6f);
}

static void radio_chatter()
{
	const char* lines[] = {
	    "Center, Trainer four two one, level at six thousand.",
	    "Roger, climb and maintain flight level two four zero.",
	    "Tower, November three niner echo, holding short runway two seven.",
	    "Traffic, two o'clock, five miles, westbound, altitude unknown.",
	    "Descend and maintain four thousand, expect the visual approach.",
	    "Contact approach on one one niner point one, good day.",
	    "Say again your altitude?",
	    "Turn left heading two one zero, vectors for the localizer.",
	    "Wind two four zero at eight, runway two five, cleared to land.",
	    "Ground, Twin six tango alpha, ready to taxi with information bravo.",
	    "Roger, squawk four six two one, radar contact.",
	    "Cleared direct to the airport, maintain three thousand until established.",
	};
	int n = 0;
	for (const char* l : lines) {
		char name[32];
		// Numbers follow the order of the table, starting at 01, so inserting a phrase in the
		// middle shifts the names of those after it.
		std::snprintf(name, sizeof(name), "chatter_%02d.wav", ++n);
		write_wav("radio chatter", name, speak(l, 1), 0.6f);
	}
}

int main(int argc, char** argv)
{
	if (argc != 2) {
		std::fprintf(stderr, "usage: make_sounds <sounds folder>\n");
		return 2;
	}
	out_root = argv[1];
	// Started before any sound is made, so a missing synthesiser stops the run with status 1
	// before a single file is written. Wrong usage returns 2 instead.
	if (!SYS_SpeechInit(1)) {
		std::fprintf(stderr, "make_sounds: the speech synthesiser did not start\n");
		return 1;
	}
	engines();
	weather_and_contact();
	systems();
	alerts();
	radio_chatter();
	SYS_SpeechClose();
	std::printf("make_sounds: %d files in %s\n", files_written, out_root.c_str());
	return 0;
}
