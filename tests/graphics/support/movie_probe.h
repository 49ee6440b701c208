// Reading back movie files in the movie tests through ffprobe and ffmpeg, as a player would.
#pragma once
#include <string>
#include <vector>

// What ffprobe says of a movie file: its streams and the video stream's packets.
struct movie_probe {
	int ok;                     // ffprobe read the file
	int streams;                // streams in the file
	std::string codec_name;     // of the first stream
	std::string codec_type;
	std::string time_base;      // "1/600"
	int width, height;
	int frames;                 // frames decoded (counted by reading the stream)
	std::vector<long> pts;      // per packet, in the stream's time base
	std::vector<long> durations;
};

// A fresh temporary folder (ending in '/') named after the running test, so that test cases
// run side by side never share one.
std::string MOVT_test_folder(const char* tag);
// The recorder's state at a first start: alerts captured, a fresh program folder (returned),
// untitled takes of 320 x 240 at 20 frames a second, no window open, the clock at real_time.
std::string MOVT_reset_recorder(const char* tag, float real_time);
// 1 when ffprobe and ffmpeg can be run here (tests skip otherwise).
int MOVT_have_ffprobe();
// Probes a movie file.
movie_probe MOVT_probe(const std::string& path);
// Decodes frame n (0 first) of the file as RGB rows top first; empty when it cannot.
std::vector<unsigned char> MOVT_frame_rgb(const std::string& path, int n, int w, int h);
