// Image-file internals shared by the loader and the decoding ahead on other threads: file
// bytes, the reentrant PNG decoder and the pictures decoded ahead. Any thread may call the
// reading and decoding functions; none of them raises an alert.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

using std::string;

// File bytes: the read fills them, so growing the buffer leaves them uninitialised instead of
// clearing megabytes that are overwritten at once.
template <typename T> struct read_into_allocator : std::allocator<T> {
	template <typename U> struct rebind {
		using other = read_into_allocator<U>;
	};
	read_into_allocator() = default;
	template <typename U> read_into_allocator(const read_into_allocator<U>&) {}
	template <typename U> void construct(U* p) { ::new ((void*)p) U; }
	template <typename U, typename... A> void construct(U* p, A&&... a)
	{
		::new ((void*)p) U(std::forward<A>(a)...);
	}
};
using file_bytes = std::vector<unsigned char, read_into_allocator<unsigned char>>;

// The path with its extension replaced, in the system's form.
string BMP_with_ext(const string& path, const char* ext);
// The whole file, or an empty vector when it cannot be read (or is beyond any picture's size).
file_bytes BMP_read_file(const string& native);
// The same into a buffer whose memory is used again.
void BMP_read_file_into(const string& native, file_bytes* data);

// One PNG decode from file bytes: begin, setup, rows. A step that fails answers its code and
// leaves libpng's message (possibly empty) in error.
struct png_reader {
	void* png = nullptr;   // png_structp
	void* info = nullptr;  // png_infop
	const unsigned char* pos = nullptr;
	const unsigned char* end = nullptr;
	char error[200] = {0};
	png_reader() = default;
	png_reader(const png_reader&) = delete;
	png_reader& operator=(const png_reader&) = delete;
	~png_reader();
};
enum { PNG_STEP_OK = 1, PNG_STEP_FAILED = 0, PNG_NO_STRUCT = -2, PNG_NO_INFO = -3 };
// Reads the header of a file that passed the signature check: its size.
int PNG_begin(png_reader* r, const file_bytes& file, int* width, int* height);
// Transforms that give every pixel the channel count; the decoded row length.
int PNG_setup(png_reader* r, int channels, size_t* rowbytes);
// Decodes every row (interlaced files too) into the given row pointers.
int PNG_rows(png_reader* r, unsigned char** rows);

// A picture decoded ahead of its load, as the loader would read it from the same path.
struct bmp_prefetch_job {
	string path;     // the loader's path, extension still that of the request
	int bytes = 3;   // pixel bytes of the load
	string png_native;
	file_bytes png_file;  // empty or under 8 bytes: no PNG, bmp_file holds the bitmap
	int png_decoded = 0;  // 1: width x height pixels of png_file decoded, top row first
	int width = 0, height = 0;
	file_bytes pixels;
	string bmp_native;
	file_bytes bmp_file;
};
// The job decoded ahead for a load of path at bytes a pixel, waiting until it is done; null
// when none is under way (the load then reads the file itself). Main thread.
bmp_prefetch_job* BMP_prefetch_take(const string& path, int bytes);
// Frees what a taken job holds.
void BMP_prefetch_release(bmp_prefetch_job* job);
