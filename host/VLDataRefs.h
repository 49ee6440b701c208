// The named data references the simulator offers to plug-ins: twelve constant tables of rows,
// each naming one field (or element, or computed value) of the global records, handed once to
// the plug-in manager's register entry with the accessors the manager calls later. Every
// accessor is noexcept, converts between the reference's type and the field's, and keeps
// writes within the limits the rest of the program relies on.
#pragma once
#include <cstdint>

#include "plugins/VLHM_public.h"

// The element type of the field behind a row; accessors convert from and to it.
enum VLFieldType : int8_t {
	VLF_I32,       // int32_t
	VLF_F32,       // float
	VLF_F64,       // double
	VLF_I8,        // one byte (failure states, flags, text)
	VLF_ADDRESS,   // an address: carries 0 and ignores writes
};

struct VLDataItem {
	const char* name;
	int write;  // 0 or 1 as listed; every reference is registered writable all the same
	void* data;
	VLFieldType type;
	int8_t readonly;  // a constant of the program: read, writes ignored
};

// How an array row maps its elements onto memory.
enum VLArrayKind : int8_t {
	VLA_PLAIN,    // consecutive elements from data
	VLA_TEXT,     // bytes of fixed text fields of sub bytes each: re-terminated after a write
	VLA_AIRFOIL,  // element i: airfoil record i / sub, entry i mod sub (past the 44 records: 0)
	VLA_GATHER,   // element i: the int at ((int**)data)[i]
	VLA_ADDRESS,  // address elements: carry 0 and ignore writes
};

struct VLArrayDataItem {
	const char* name;
	int write;
	int count;
	void* data;
	VLFieldType type;
	VLArrayKind kind;
	int32_t sub;  // text size or airfoil entries per record
};

struct VLOffsetArrayDataItem {
	const char* name;
	int write;
	int count;
	void* data;   // element 0
	int delta;    // bytes from one element to the next
	VLFieldType type;
};

struct VLCustomDataItem {
	const char* name;
	int write;
	int data;  // the computation code
};

struct VLCustomArrayDataItem {
	const char* name;
	int write;
	int count;
	int data;  // the computation code
};

// The tables, null-name ended.
extern const VLDataItem gIntItems[], gFloatItems[], gDoubleItems[];
extern const VLArrayDataItem gFloatArrayItems[], gIntArrayItems[], gByteArrayItems[];
extern const VLOffsetArrayDataItem gOffsetFloatItems[], gOffsetIntItems[];
extern const VLCustomDataItem gCustomIntItems[], gCustomFloatItems[], gCustomDoubleItems[];
extern const VLCustomArrayDataItem gCustomFloatArrayItems[];

// The module globals some references name.
extern int gPropFontsSDK;  // the plug-in text callbacks' proportional-font switch
extern int weapon_count;   // 25

// Registers every row of the twelve tables, in table order, through the manager's entry.
void RegisterDataAccessors(VLHMRegisterDataAccessor_f reg);
// Tests: the number of references registered by one RegisterDataAccessors call (1,598).
int VLDataRefs_count();

// Scalar accessors; the context is the row.
int VLGetIntData(void* row) noexcept;
void VLSetIntData(void* row, int v) noexcept;
float VLGetFloatData(void* row) noexcept;
void VLSetFloatData(void* row, float v) noexcept;
double VLGetDoubleData(void* row) noexcept;
void VLSetDoubleData(void* row, double v) noexcept;
float VLGetDoubleDataAsFloat(void* row) noexcept;
void VLSetDoubleDataAsFloat(void* row, float v) noexcept;

// Array accessors; the context is the row. A getter with a null destination answers the count.
int VLGetIntArrayData(void* row, int* dst, int first, int max) noexcept;
void VLSetIntArrayData(void* row, int* src, int first, int count) noexcept;
int VLGetFloatArrayData(void* row, float* dst, int first, int max) noexcept;
void VLSetFloatArrayData(void* row, float* src, int first, int count) noexcept;
int VLGetByteArrayData(void* row, void* dst, int first, int max) noexcept;
void VLSetByteArrayData(void* row, void* src, int first, int count) noexcept;
int VLGetIntOffsetArrayData(void* row, int* dst, int first, int max) noexcept;
void VLSetIntOffsetArrayData(void* row, int* src, int first, int count) noexcept;
int VLGetFloatOffsetArrayData(void* row, float* dst, int first, int max) noexcept;
void VLSetFloatOffsetArrayData(void* row, float* src, int first, int count) noexcept;

// Computed accessors; the context is the code.
int VLGetIntDataCustom(void* code) noexcept;
void VLSetIntDataCustom(void* code, int v) noexcept;
float VLGetFloatDataCustom(void* code) noexcept;
void VLSetFloatDataCustom(void* code, float v) noexcept;
double VLGetDoubleDataCustom(void* code) noexcept;
void VLSetDoubleDataCustom(void* code, double v) noexcept;
int VLGetFloatArrayDataCustom(void* code, float* dst, int first, int max) noexcept;
void VLSetFloatArrayDataCustom(void* code, float* src, int first, int count) noexcept;
